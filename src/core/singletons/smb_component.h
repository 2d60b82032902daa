#pragma once

#include "core/signals/stop_light.h"
#include "platform/scene/component.h"

namespace hb {

/// What every scene singleton has, whatever its class.
class SMBBase : public Component {
public:
    /// The component it was created for: the controller, or its owner.
    Ref<Component> Parent;
    /// Set once it has started and published itself.
    StopLight<Ref<SMBBase>> startLight;
};

/// A service that exists once in the scene and publishes itself in `Instance` when it starts.
template <class T>
class SMBComponent : public SMBBase {
public:
    static inline Ref<T> Instance;

    /// Adds a new `T` to the object of `other`, and finishes when it has started.
    static Task<Ref<T>> AddTo(Ref<Component> other) {
        const Ref<T> added = other->object->template AddComponent<T>();
        Instance = added;
        added->Parent = other;
        co_await added->startLight.Signal();
        co_return added;
    }

    void OnStart() override {
        Instance = static_cast<T*>(this);
        startLight.Set(this);
    }
    void OnDestroy() override { Instance = nullptr; }
};

}  // namespace hb
