/*
 * Collects the hits on one unit and answers who gets the credit for its death. Each hit is stored
 * singly for the attackers and also added to a running total for its team, so the two can differ
 * once attackers vanish or are cleared.
 */
#include "game/scoring/damage_tracker.h"

#include "core/tools/util.h"

namespace hb {
namespace {

template <class Key>
void AddTo(std::vector<std::pair<Key, float>>& totals, const Key& key, float amount) {
    // New keys go to the end, which keeps the order of first hit: A 10, B 5, A 20 gives A 30, B 5.
    for (auto& [owner, total] : totals) {
        if (owner != key) continue;
        total += amount;
        return;
    }
    totals.emplace_back(key, amount);
}

}  // namespace

void DamageTracker::AddDamage(Interactable& source, float damage, Ref<Ability> ability) {
    Sources.push_back({&source, std::move(ability), damage, Util::GetTime()});
    AddTo(TeamSources, source.team, damage);
}

std::vector<std::pair<Ref<Interactable>, float>> DamageTracker::DamageSources() const {
    std::vector<std::pair<Ref<Interactable>, float>> totals;
    for (const DamageSource& hit : Sources) {
        if (hit.TriggeringUnit) AddTo(totals, hit.TriggeringUnit, hit.Damage);
    }
    return totals;
}

Ref<Interactable> DamageTracker::KillingSource() const {
    const auto earlier = [](int32_t a, int32_t b) { return Clock::TicksBetween(a, b) > 0; };
    const auto last = std::ranges::max_element(Sources, earlier, &DamageSource::Time);
    // Null when there are no hits or the last attacker is gone; an earlier attacker does not take
    // its place.
    return last != Sources.end() ? last->TriggeringUnit : nullptr;
}

TypeTeam DamageTracker::TeamHighest() const {
    const auto highest = std::ranges::max_element(TeamSources, {}, &std::pair<TypeTeam, float>::second);
    return highest != TeamSources.end() ? highest->first : TypeTeam::NONE;
}

}  // namespace hb
