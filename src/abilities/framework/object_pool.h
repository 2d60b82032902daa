#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/template.h"

namespace hb {

/// Ticks every ability in the match, reuses the objects that abilities spawn, and holds those that must stay where
/// they are while their tank drives on.
class ObjectPool : public Component {
public:
    static inline Ref<ObjectPool> instance;
    /// The parent of pooled instances and of the abilities' objects.
    static inline Ref<SceneObject> transform;

    /// One template for each kind of sub-ability, in a file named after its class.
    std::vector<Template> SubAbilityPrefabs;

    /// The sub-ability templates of the scene's pool; null when there is none.
    static const std::vector<Template>* InstanceSubAbilityPrefabs() {
        return instance ? &instance->SubAbilityPrefabs : nullptr;
    }
    /// Activates the template's first inactive instance, as it was left, or makes a new one.
    static Ref<SceneObject> SpawnPrefab(const Template& prefab);
    /// At the end of a match: tears down every ability and destroys every pooled instance.
    static void Cleanup();

    void Describe(Bindings& bind) override;
    void OnCreate() override;
    void OnUpdate() override;

private:
    /// By the template's path.
    static inline std::map<std::string, std::vector<Ref<SceneObject>>> prefabPool;
};

}  // namespace hb
