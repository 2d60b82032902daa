#pragma once

#include <utility>
#include <vector>

#include "game/interactable/interactable.h"

namespace hb {

/// Remembers who has hit one unit.
class DamageTracker {
public:
    struct DamageSource {
        Ref<Interactable> TriggeringUnit;
        Ref<Ability> Source;
        float Damage = 0;
        /// A tick count.
        int32_t Time = 0;
    };

    /// In order of arrival.
    std::vector<DamageSource> Sources;
    /// The total of each attacking team, in order of first hit.
    std::vector<std::pair<TypeTeam, float>> TeamSources;

    void AddDamage(Interactable& source, float damage, Ref<Ability> ability = {});
    /// The total of each attacker that still exists, in order of first hit.
    std::vector<std::pair<Ref<Interactable>, float>> DamageSources() const;
    /// Who hit last. Here and in the next, the first of equals wins.
    Ref<Interactable> KillingSource() const;
    TypeTeam TeamHighest() const;
    /// Forgets the attackers, but not the teams' totals.
    void Clear() { Sources.clear(); }
};

}  // namespace hb
