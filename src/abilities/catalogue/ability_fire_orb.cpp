/*
 * Makes one orb per charge at load and moves them all from OnUpdate(), which either circles an
 * orb, flies a thrown one until it explodes, or brings a hidden one back. OnTarget() only picks an
 * orb and throws it; the flight happens in later updates. The count of circling orbs is shared
 * state, recounted after each change of unknown outcome and adjusted by hand inside the update
 * loop.
 */
#include "abilities/catalogue/ability_fire_orb.h"

#include <cmath>

#include "abilities/catalogue/placing.h"
#include "abilities/framework/object_pool.h"
#include "abilities/objects/fire_orb.h"
#include "game/interactable/interactable_state.h"
#include "game/layer_set.h"
#include "game/tank/interactable_tank.h"
#include "game/tank/tank_stealth_effect.h"
#include "platform/scene/bindings.h"

namespace hb {
namespace {

constexpr float kDetonateShare = 1.2f;

}  // namespace

void AbilityFireOrb::Describe(Bindings& bind) {
    Ability::Describe(bind);
    HB_FIELDS(bind, myPrefab, tankStealth, orbitSpeed);
}

void AbilityFireOrb::OnLoad() {
    if (!tankStealth) tankStealth = tank->stealthSystem;
    // At range 10 a thrown orb explodes once it is more than 12 from its start.
    detonateRange = kDetonateShare * stats.range;
    // Four charges give a quarter turn between orbs. The lower bound of 1 avoids dividing by zero.
    angleOffset = 2 * kPi / static_cast<float>(std::max<int>(1, stats.charges));
    for (int slot = 0; slot < stats.charges && myPrefab; ++slot) {
        const Ref<SceneObject> made = myPrefab.Instantiate(ObjectPool::transform);
        made->SetLayer(LayerSet::Damage(tank->team));
        const Ref<FireOrb> orb = made->GetComponent<FireOrb>();
        if (!orb) {
            made->Destroy();
            continue;
        }
        orb->abilityFireOrb = this;
        orb->team = tank->team;
        orb->cooldown = stats.cooldown;
        orb->nid = tank->nid;
        orb->amount = stats.damage;
        orb->OnSpawn();
        fireOrbs.push_back(orb);
    }
    CountCircling();
}

bool AbilityFireOrb::IsUsable() { return Ability::IsUsable() && Extensions::CanFire(tank); }

void AbilityFireOrb::CountCircling() {
    activeOrbsNotElegantHACK = static_cast<int>(
        std::ranges::count_if(fireOrbs, [](const Ref<FireOrb>& orb) { return orb && orb->IsCircling(); }));
}

int AbilityFireOrb::WantedOrbs() const { return UsesCharges() ? Charges() : static_cast<int>(fireOrbs.size()); }

void AbilityFireOrb::OnTarget(Interactable* target) {
    PlayTriggerAnimation();
    for (const Ref<FireOrb>& orb : fireOrbs) {
        if (!orb || !orb->IsCircling()) continue;
        orb->Shoot(target);
        break;
    }
    // An orb thrown at nothing circles on, and is still counted.
    CountCircling();
}

void AbilityFireOrb::OnOrbDestroyed() {
    // Where charges are used, this also lowers WantedOrbs(), so the update does not bring the orb
    // back until the charge returns.
    RemoveCharge();
    CountCircling();
}

Vec3 AbilityFireOrb::OrbitPoint(std::size_t slot) const {
    const float radius = stats.radius;
    // Without a radius the orbs sit on the tank rather than at a point that cannot be computed.
    const float turned = radius > 0 ? Time::Now() * orbitSpeed / radius : 0;
    // Speed is along the ring, so a wider ring turns more slowly: 15 at radius 5 is 3 radians a
    // second.
    const float angle = turned + static_cast<float>(slot) * angleOffset;
    return tank->object->Position() + radius * Vec3(std::cos(angle), 1, std::sin(angle));
}

void AbilityFireOrb::OnUpdate() {
    if (fireOrbs.empty() || !tank) return;
    CountCircling();
    const bool alive = !Extensions::IsDead(tank);
    const bool enemyOfLocal = !OnLocalTeam(*tank);
    for (std::size_t slot = 0; slot < fireOrbs.size(); ++slot) {
        const Ref<FireOrb>& orb = fireOrbs[slot];
        if (!orb) continue;
        // An enemy's orbs are hidden along with its stealthed tank, as they would give its
        // position away.
        if (enemyOfLocal && orb->visualEffect && tankStealth) {
            orb->visualEffect->SetActive(tankStealth->Mode() == EStealthMode::Visible);
        }
        if (!orb->object->IsActive()) {
            if (activeOrbsNotElegantHACK < WantedOrbs() && alive) {
                orb->OnSpawn();
                // Counted at once, or later slots in this loop would spawn too many: with one
                // circling and two wanted, one hidden orb returns.
                ++activeOrbsNotElegantHACK;
            } else {
                continue;
            }
        }
        // Tested before the tank's life, so an orb already thrown flies on after the tank dies.
        if (orb->useVelocity) {
            orb->object->SetPosition(orb->object->Position() + orb->velocity * Time::Delta());
            if (Length(Flat(orb->object->Position() - orb->startPosition)) > detonateRange) orb->Explode();
        } else if (alive) {
            orb->object->SetPosition(OrbitPoint(slot));
        } else {
            orb->object->SetActive(false);
            --activeOrbsNotElegantHACK;
        }
    }
}

void AbilityFireOrb::OnDisable() {
    for (const Ref<FireOrb>& orb : fireOrbs) {
        // Orbs that are not circling, such as those in flight, are left alone.
        if (orb && orb->IsCircling()) orb->object->SetActive(false);
    }
    CountCircling();
}

void AbilityFireOrb::TearDown() { DestroyAll(fireOrbs); }

}  // namespace hb
