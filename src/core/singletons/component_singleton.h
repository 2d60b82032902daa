#pragma once

#include "platform/scene/scenes.h"
#include "platform/text/type_name.h"

namespace hb {

/// A component that is found in the loaded scenes, or else created, the first time it is asked for. One that it
/// creates has an object of its own, which no scene load takes away.
template <class T>
class ComponentSingleton : public Component {
public:
    static Ref<T> Instance() {
        if (!instance) instance = Scenes::FindComponent<T>();
        if (!instance) {
            const Ref<SceneObject> holder = SceneObject::Create(NameOfType(typeid(T)));
            holder->KeepAcrossLoads();
            instance = holder->template AddComponent<T>();
        }
        return instance;
    }
    static void SetInstance(T* value) { instance = value; }

private:
    static inline Ref<T> instance;
};

namespace Extensions {

template <class T>
Ref<T> GetOrAddComponent(SceneObject& object) {
    const Ref<T> existing = object.GetComponent<T>();
    return existing ? existing : object.AddComponent<T>();
}

template <class T>
Ref<T> GetOrAddComponent(Component& sibling) {
    return GetOrAddComponent<T>(*sibling.object);
}

}  // namespace Extensions
}  // namespace hb
