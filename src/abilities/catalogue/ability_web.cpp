/*
 * Lays a zone on the ground where the tank stands, works out a leech from the tanks inside it and
 * lets the owner jump behind one of them. OnLoad moves the zone out of the tank, so that it stays
 * put while the tank drives. On shows it, OnActiveUpdate then runs the leech and the line, and Off
 * hides zone, line and leech effect. The zone's list of overlapping tanks feeds both the leech and
 * the jump.
 */
#include "abilities/catalogue/ability_web.h"

#include <algorithm>

#include "abilities/catalogue/placing.h"
#include "abilities/framework/object_pool.h"
#include "abilities/objects/web.h"
#include "game/layer_set.h"
#include "game/tank/interactable_tank.h"
#include "game/tank/tank_move.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/render/effects/line_renderer.h"
#include "platform/render/effects/particle_system.h"
#include "platform/scene/bindings.h"
#include "presentation/effects/fx_pool.h"

namespace hb {
namespace {

constexpr float kZoneHeight = 0.1f;
constexpr float kLineHeight = 1;

}  // namespace

void AbilityWeb::Describe(Bindings& bind) {
    Ability::Describe(bind);
    HB_FIELDS(bind, Web, WebLineRenderer, LeechEffect, WebLineEmitter);
}

void AbilityWeb::OnLoad() {
    // Init assigns the flags before it calls OnLoad, so a flag added any earlier would be
    // overwritten.
    AddFlags(AbilityFlags::SecondaryActivation);
    leechValue = stats.value;
    if (!Web) return;
    Web->object->SetParent(ObjectPool::transform);
    Web->object->SetLayer(LayerSet::Damage(tank->team));
    ScaleToDiameter(Web->object, stats.radius);
    Web->object->SetActive(false);
    if (WebLineRenderer) WebLineRenderer->SetEnabled(false);
    ShowLeech(false);
}

Vec3 AbilityWeb::EmitterPosition() const {
    return WebLineEmitter ? WebLineEmitter->Position() : tank->object->Position();
}

void AbilityWeb::ShowLeech(bool shown) const {
    if (LeechEffect) LeechEffect->object->SetActive(shown);
}

void AbilityWeb::On() {
    if (!Web) return;
    PlayTriggerAnimation();
    // The zone is placed and the line's ends are set before either is shown, so that neither
    // appears at its last place.
    Web->object->SetPosition(WithY(tank->object->Position(), kZoneHeight));
    UpdateWebLineRenderer();
    Web->object->SetActive(true);
    if (WebLineRenderer) WebLineRenderer->SetEnabled(true);
}

void AbilityWeb::UpdateWebLineRenderer() {
    if (!Web || !WebLineRenderer) return;
    WebLineRenderer->SetPoint(0, WithY(Web->object->Position(), kLineHeight));
    WebLineRenderer->SetPoint(1, EmitterPosition());
}

void AbilityWeb::OnActiveUpdate() {
    if (!Web) return;
    const float now = Time::Now();
    const Vec3 zone = Web->object->Position();
    // Off leaves lastLeechTime alone, so a web laid again within a second of the last leech waits
    // out the rest of that second. With a leechValue of 20 and three tanks inside, leechedHealth
    // becomes 60.
    if (!leeching && now > lastLeechTime + LeechInterval && !Web->OverlappingTanks().empty()) {
        leechedHealth = leechValue * static_cast<float>(Web->OverlappingTanks().size());
        lastLeechTime = now;
        leeching = true;
        ShowLeech(true);
    }
    if (leeching) {
        if (now - lastLeechTime > LeechDuration) {
            ShowLeech(false);
            leeching = false;
        } else if (LeechEffect) {
            // The factor 2 is one over LeechDuration: after 0.25 s the effect is halfway, and at
            // 0.5 s it reaches the tank. The two must change together.
            LeechEffect->object->SetPosition(Lerp(zone, EmitterPosition(), 2 * (now - lastLeechTime)));
        }
    }
    if (Length(Flat(EmitterPosition() - zone)) <= stats.distance) {
        UpdateWebLineRenderer();
    } else {
        FinishActivating();
    }
}

bool AbilityWeb::IsSecondaryUsable() {
    if (!Ability::IsSecondaryUsable() || !Web || !Web->IsActiveAndEnabled() || Web->OverlappingTanks().empty()) {
        return false;
    }
    // The tank must be outside the zone but within range: with radius 4 and range 12, a distance
    // of 8 qualifies, while exactly 4 or 12 does not.
    const float away = Length(Flat(tank->object->Position() - Web->object->Position()));
    return away < stats.range && away > stats.radius;
}

void AbilityWeb::OnSecondary() {
    if (!Web || Web->OverlappingTanks().empty()) return;
    const Ref<InteractableTank> webbed = Web->OverlappingTanks().front();
    if (!webbed) return;
    const Vec3 zone = Web->object->Position();
    const Vec3 behind = webbed->object->Position() - TeleportBehindOffset * webbed->object->Forward();
    const Vec3 offset = Flat(behind - zone);
    // The landing is held inside the zone: a spot 6 units from the centre with radius 4 has its
    // offset scaled by 4/6. The floor of 0.001 avoids dividing by zero when the spot is the centre
    // itself.
    const float length = std::max(0.001f, Length(offset));
    const Vec3 landing = WithY(zone + offset * (std::min(length, stats.radius) / length), tank->object->Position().y);
    FxPool::Explosion(tank->object);
    if (tank->agent && tank->agent->IsActiveAndEnabled()) {
        tank->agent->Warp(landing);
    } else {
        tank->object->SetPosition(landing);
    }
    if (tank->move) tank->move->PerformFullStop();
    FxPool::Explosion(tank->object);
}

void AbilityWeb::Off() {
    if (Web) Web->object->SetActive(false);
    if (WebLineRenderer) WebLineRenderer->SetEnabled(false);
    ShowLeech(false);
    leeching = false;
}

void AbilityWeb::TearDown() {
    // The zone has hung under the pool's holder since OnLoad, so it has to be destroyed separately
    // from the tank.
    if (Web) Web->object->Destroy();
}

// Looks the ability up in the registry by the tank's network id. The list is a copy, so it does
// not follow later changes in the zone.
std::vector<Ref<InteractableTank>> WebbedTanks(const InteractableTank& tank) {
    constexpr std::uint8_t kWebId = 94;
    const Ref<AbilityWeb> ability = Ability::Find(tank.nid, kWebId).As<AbilityWeb>();
    if (!ability || !ability->Web || !ability->Web->IsActiveAndEnabled()) return {};
    return ability->Web->OverlappingTanks();
}

}  // namespace hb
