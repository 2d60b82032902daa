/*
 * Finds the class and the template for a sub-ability and hands out an object that plays it. `Get`
 * checks the kind, looks for its template in the cache and then in the scene's pool, and lets
 * `ObjectPool` reuse or create the instance.
 */
#include "abilities/framework/sub_ability.h"

#include <algorithm>
#include <map>

#include "abilities/framework/object_pool.h"
#include "platform/scene/component_registry.h"

namespace hb {

std::string SubAbility::KindOf(std::uint8_t subAbilityId) {
    // The rows of the sub-ability table and the classes that play them. The server sends the row's id.
    static const std::map<std::uint8_t, std::string> kKinds{{1, "SubAbilityAreaOfIce"}};
    const auto found = kKinds.find(subAbilityId);
    return found != kKinds.end() ? found->second : std::string();
}

bool SubAbility::IsKind(const std::string& kind) {
    const ComponentRegistry::Type* type = ComponentRegistry::Find(kind);
    // Creates a throwaway instance just to test its base class, so constructors of registered
    // components run here too.
    return type != nullptr && std::dynamic_pointer_cast<SubAbility>(type->make()) != nullptr;
}

Ref<SubAbility> SubAbility::Get(const std::string& kind) {
    if (!IsKind(kind)) {
        Log::Warning("Tried to get a subability with a type that isn't a subability type: {subAbilityType}");
        return {};
    }
    const auto cached = std::ranges::find(prefabCache, kind, &CachedPrefab::kind);
    Template prefab = cached != prefabCache.end() ? cached->prefab : Template();
    const std::vector<Template>* templates = ObjectPool::InstanceSubAbilityPrefabs();
    if (!prefab && templates != nullptr) {
        for (const Template& candidate : *templates) {
            // The slash makes the whole file name count: "AreaOfIce" does not match a path ending
            // in "/SubAbilityAreaOfIce".
            if (candidate.Path().ends_with("/" + kind)) {
                prefab = candidate;
                // Only a hit is cached, so a kind without a template is searched for again next
                // time.
                prefabCache.push_back({kind, prefab});
                break;
            }
        }
    }
    if (!prefab) {
        Log::Warning("Could not find subability prefab for type {subAbilityType}");
        return {};
    }
    return ObjectPool::SpawnPrefab(prefab)->GetComponent<SubAbility>();
}

}  // namespace hb
