/*
 * Picks the targets in GetDefaultTargets and launches at them in OnTargets, one missile for each
 * entry, so a target listed twice can be hit twice. The list is a member that is cleared and
 * filled again on each call.
 */
#include "abilities/catalogue/ability_stinger.h"

#include "abilities/catalogue/ability_web.h"
#include "abilities/catalogue/launchers.h"
#include "abilities/objects/missile.h"
#include "game/interactable/interactable_state.h"
#include "game/tank/interactable_tank.h"
#include "platform/scene/bindings.h"

namespace hb {

void AbilityStinger::Describe(Bindings& bind) {
    Ability::Describe(bind);
    HB_FIELDS(bind, missiles, missileReset);
}

void AbilityStinger::OnLoad() {
    // The cast drops the fraction: a pulse of 4.7 allows 4 targets.
    maxTargets = static_cast<std::uint8_t>(stats.pulse);
    units = stats.units;
    if (missiles.size() > units) {
        // The surplus is destroyed before the list is cut, while it can still be reached. With 6
        // missiles and 4 units, the last two go.
        std::vector<Ref<Missile>> surplus(missiles.begin() + units, missiles.end());
        DestroyAll(surplus);
        missiles.resize(units);
    }
    PrepareMissiles(missiles, *tank);
    for (const Ref<Missile>& missile : missiles) {
        if (missile) missile->navigationDelay = kNavigationDelay;
    }
}

AbilityStinger::Targets AbilityStinger::GetDefaultTargets(bool /*hasTarget*/) {
    interactableTargets.clear();
    Vec3 from = tank->object->Position();
    for (const Ref<Interactable>& candidate : Interactable::All()) {
        if (!Extensions::IsAliveEnemy(candidate, tank->team)) continue;
        const Vec3 at = candidate->object->Position();
        // Measured on the ground from the last link, in a single pass, so the order of All()
        // shapes the chain. With range 10 and enemies in a line at 8, 16 and 30, the first two
        // join, but the third is 14 from the second and is left out.
        if (Length(Flat(at - from)) >= stats.range) continue;
        interactableTargets.push_back(candidate);
        if (interactableTargets.size() >= maxTargets) break;
        from = at;
    }
    // Every launch tube fires: a short chain takes its first links again.
    switch (interactableTargets.size()) {
        // One link becomes A A, two become A B A B, and three become A B C A.
        case 1: interactableTargets.push_back(interactableTargets[0]); break;
        case 2:
            interactableTargets.push_back(interactableTargets[0]);
            interactableTargets.push_back(interactableTargets[1]);
            break;
        case 3: interactableTargets.push_back(interactableTargets[0]); break;
        default: break;
    }
    // With the first unlock, the living enemy tanks caught in the tank's web join the targets, also those already in.
    if (HasAny(stats.bitAbilityUnlock, BitAbilityUnlock::Level1)) {
        // Added behind the chain, so the chain is served first when missiles run short.
        for (const Ref<InteractableTank>& caught : WebbedTanks(*tank)) {
            if (Extensions::IsAliveEnemy(caught, tank->team) && Extensions::IsTargetable(caught)) {
                interactableTargets.push_back(caught);
            }
        }
    }
    return interactableTargets;
}

void AbilityStinger::OnTargets(const Targets& targets) {
    for (const Ref<Interactable>& target : targets) {
        // Checked again, as a target may have died since it was chosen.
        if (!Extensions::IsAlive(target)) continue;
        for (std::size_t slot = 0; slot < missiles.size(); ++slot) {
            const Ref<Missile>& missile = missiles[slot];
            // A fired missile has to count as active from here on, or the next target would take
            // the same one.
            if (!missile || missile->object->IsActive()) continue;
            // Launch points share the missile's index; a missing or empty one falls back to the
            // ability's own object.
            const SceneObject* launch = slot < missileReset.size() ? missileReset[slot].Get() : object.Get();
            missile->Fire(launch != nullptr ? *launch : *object, target->object);
            break;
        }
    }
}

void AbilityStinger::TearDown() { DestroyAll(missiles); }

}  // namespace hb
