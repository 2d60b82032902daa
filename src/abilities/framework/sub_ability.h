#pragma once

#include <string>
#include <vector>

#include "abilities/framework/ability_cast_info.h"
#include "core/data/data_abilities.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace hb {

/// A follow-up effect that the game server can trigger on top of an ability's use. Instances are pooled.
class SubAbility : public Component {
public:
    /// Whether a kind, which is a class name, names a sub-ability.
    static bool IsKind(const std::string& kind);
    /// The kind that a row of the sub-ability table stands for; empty for an id that no kind has.
    static std::string KindOf(std::uint8_t subAbilityId);
    /// An active instance of that kind from the pool; empty, with a warning, when there is none to be had.
    static Ref<SubAbility> Get(const std::string& kind);

    void Trigger(Interactable& instigator, const AbilityCastInfo& originalCastInfo, const DataSubAbility& stats) {
        OnTrigger(instigator, originalCastInfo, stats);
    }
    /// Gives it back to the pool.
    void Finish() { object->SetActive(false); }

protected:
    /// A template is found once and kept: templates are content, which outlives every match.
    struct CachedPrefab {
        std::string kind;
        Template prefab;
    };
    static inline std::vector<CachedPrefab> prefabCache;

    virtual void OnTrigger(Interactable& instigator, AbilityCastInfo originalCastInfo, DataSubAbility stats) = 0;
};

}  // namespace hb
