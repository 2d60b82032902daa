/*
 * Tracks which tanks are inside a trigger and shows the ability's message on those it slows.
 * Entering adds a tank and leaving removes it, both after Concerns has matched its team against
 * that of the ability's tank. Disabling the area clears the whole set and takes the messages down.
 */
#include "abilities/objects/speed_area.h"

#include <algorithm>

#include "abilities/framework/ability.h"
#include "game/interactable/interactable_state.h"
#include "game/tank/interactable_tank.h"
#include "platform/physics/collider.h"
#include "platform/scene/bindings.h"
#include "presentation/hud/health_bar_manager.h"

namespace hb {

void SpeedArea::Describe(Bindings& bind) { HB_FIELDS(bind, ability); }

bool SpeedArea::Slows() const { return ability && ability->stats.speed < 1; }
bool SpeedArea::Speeds() const { return ability && ability->stats.speed > 1; }

bool SpeedArea::Contains(const InteractableTank* tank) const {
    return std::ranges::any_of(affectedTanks, [tank](const Ref<InteractableTank>& held) { return held == tank; });
}

bool SpeedArea::Concerns(const InteractableTank& tank) const {
    if (!ability || !ability->tank) return false;
    const TypeTeam team = ability->tank->team;
    // A speed factor of 0.6 picks enemies and one of 1.3 picks friends.
    if (Slows()) return Extensions::IsEnemy(&tank, team);
    return Speeds() && Extensions::IsFriend(&tank, team);
}

void SpeedArea::ShowMessage(const InteractableTank& tank, bool shown) const {
    // Reads ability unchecked, so call it only after Slows or Concerns has returned true, as
    // either proves that ability is set.
    if (!ability->message.empty()) HealthBarManager::SetMessage(tank.nid, shown ? ability->message : std::string());
}

void SpeedArea::OnTriggerEnter(Collider& other) {
    const Ref<InteractableTank> tank = other.object->GetComponent<InteractableTank>();
    if (!Extensions::IsAlive(tank) || Contains(tank) || !Concerns(*tank)) return;
    if (Slows()) ShowMessage(*tank, true);
    affectedTanks.push_back(tank);
}

void SpeedArea::OnTriggerExit(Collider& other) {
    const Ref<InteractableTank> tank = other.object->GetComponent<InteractableTank>();
    // Life is not tested here, unlike on entry, so a tank that died inside is still taken out when
    // it leaves.
    if (!tank || !Contains(tank) || !Concerns(*tank)) return;
    if (Slows()) ShowMessage(*tank, false);
    std::erase(affectedTanks, tank);
}

void SpeedArea::OnDisable() {
    // The swap leaves the set empty, so the area starts afresh when it is enabled again.
    for (const Ref<InteractableTank>& tank : std::exchange(affectedTanks, {})) {
        if (tank && Slows() && Concerns(*tank)) ShowMessage(*tank, false);
    }
}

}  // namespace hb
