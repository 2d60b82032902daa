#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/async/event.h"
#include "platform/async/lifetime.h"
#include "platform/async/task.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/scene_object.h"

namespace hb {

class Bindings;

/// A piece of behaviour on a scene object.
///
/// Its life: `OnCreate` (when its object is first active, inside the call that makes it so), `OnEnable`, `OnStart`
/// (deferred to before its first update), updates, `OnDisable`, `OnDestroy`. An exception ends only the step it is
/// thrown in. Constructors take no arguments and must not touch the scene.
class Component : public Object {
public:
    /// The object it sits on.
    Ref<SceneObject> object;

    /// Lists the fields that content may set and the actions that it may call; see bindings.h.
    virtual void Describe(Bindings& /*bind*/) {}

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Runs only if `OnCreate` did. Everything destroyed in the same frame is still readable here.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return enabled && object && object->IsActiveInHierarchy(); }
    /// Removes the component at the end of the frame. Asking twice is harmless.
    void Destroy();
    /// The name of its class, without the namespace.
    std::string TypeName() const;

    /// Runs `action` after so many scaled seconds. Deactivating or destroying the object cancels what is pending; one
    /// that is scheduled while the object is inactive still runs.
    void Invoke(std::string_view name, float seconds, std::function<void()> action);
    void InvokeRepeating(std::string_view name, float firstSeconds, float intervalSeconds,
                         std::function<void()> action);
    void CancelInvoke(std::string_view name);
    void CancelInvokes();
    bool IsInvoking(std::string_view name) const;

private:
    friend class SceneObject;
    friend class Stage;
    friend class TreeBuilder;

    /// Brings the life cycle in line with the state of the object and the enabled switch.
    void SyncLifeCycle();
    void RunStep(const char* name, void (Component::*step)());

    detail::UpdateSteps updateSteps;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool destroyed = false;
    int pendingInvokes = 0;
};

template <class T>
Ref<T> SceneObject::AddComponent() {
    const std::shared_ptr<T> component = std::make_shared<T>();
    Attach(component, detail::UpdateStepsOf<T>());
    component->Component::SyncLifeCycle();
    return component.get();
}

}  // namespace hb
