#include "abilities/framework/sub_ability.h"

#include "abilities/framework/object_pool.h"
#include "platform/scene/component_registry.h"

namespace hb {

bool SubAbility::IsKind(const std::string& kind) {
    const ComponentRegistry::Type* type = ComponentRegistry::Find(kind);
    return type != nullptr && std::dynamic_pointer_cast<SubAbility>(type->make()) != nullptr;
}

Ref<SubAbility> SubAbility::Get(const std::string& kind) {
    if (!IsKind(kind)) {
        Log::Warning("Tried to get a subability with a type that isn't a subability type: {subAbilityType}");
        return {};
    }
    if (ObjectPool::instance) {
        for (const Template& prefab : ObjectPool::instance->SubAbilityPrefabs) {
            if (prefab.Path().ends_with("/" + kind)) return ObjectPool::SpawnPrefab(prefab)->GetComponent<SubAbility>();
        }
    }
    Log::Warning("Could not find subability prefab for type {subAbilityType}");
    return {};
}

}  // namespace hb
