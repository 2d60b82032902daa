/*
 * Turns changes in a tank's bits into actions and effects. ApplyTankStateEdges splits the
 * difference from the previous set into bits that rose and bits that fell, and runs a handler for
 * each concern, so an unchanged bit does nothing. It reads the new set from the tank, so the
 * caller must store that first and pass the old one.
 */
#include "game/interactable/tank_state_edges.h"

#include "game/input/local_player.h"
#include "game/tank/interactable_tank.h"
#include "game/tank/tank_move.h"
#include "game/tank/tank_stealth_effect.h"
#include "net/objects/game_events.h"
#include "presentation/camera/camera_manager.h"
#include "presentation/effects/fx_pool.h"
#include "presentation/hud/health_bar_manager.h"

namespace hb {
namespace {

constexpr BitInteractable kConcealed = BitInteractable::Stealth | BitInteractable::Fog;

void OnBotTookOver(InteractableTank& tank) {
    // IsType reads this field, so from here on searches by kind see a bot.
    tank.type = TypeInteractable::TankAI;
    HealthBarManager::SetUsername(tank.nid, "Agent Ghost");
    if (!tank.isLocalObject) FxPool::AgentGhost(tank.object);
    GameEvents::OnPlayerLeft.Raise(&tank);
}

void OnPlayerReturned(InteractableTank& tank) {
    if (tank.isLocalObject) CameraManager::FX_Terminated(false);
    tank.type = TypeInteractable::TankPlayer;
    HealthBarManager::SetUsername(tank.nid, tank.playerName);
    FxPool::AgentGhost(tank.object);
    GameEvents::OnPlayerRejoin.Raise(&tank);
}

void ShowConcealment(InteractableTank& tank) {
    // An enemy under cover vanishes together with its bar. A tank of the local team under cover
    // turns semi-transparent, and its bar is left as it is.
    if (IsHiddenFromLocalPlayer(tank)) {
        HealthBarManager::SetActive(tank.nid, false);
        tank.stealthSystem->Set(EStealthMode::Hidden);
    } else if (HasAny(tank.bit, kConcealed)) {
        tank.stealthSystem->Set(EStealthMode::SemiTransparent);
    } else {
        // A tank that dies under cover gets its bar back when it respawns.
        if (!HasAny(tank.bit, BitInteractable::Dead)) HealthBarManager::SetActive(tank.nid, true);
        tank.stealthSystem->Set(EStealthMode::Visible);
    }
}

}  // namespace

bool IsHiddenFromLocalPlayer(const InteractableTank& tank) {
    return HasAny(tank.bit, kConcealed) && tank.team != LocalPlayer::team;
}

void ApplyTankStateEdges(InteractableTank& tank, BitInteractable previous) {
    const BitInteractable rose = tank.bit & ~previous;
    const BitInteractable fell = previous & ~tank.bit;
    if (HasAny(rose, BitInteractable::AgentGhost)) OnBotTookOver(tank);
    if (HasAny(fell, BitInteractable::AgentGhost)) OnPlayerReturned(tank);
    if (HasAny(rose | fell, BitInteractable::Fullstop)) tank.move->PerformFullStop();
    // Only the rise counts, so Reset must fall before it can act again.
    if (HasAny(rose, BitInteractable::Reset)) tank.TankReset();
    // Losing one cover runs this too. Going from Stealth and Fog to Fog alone, an enemy stays
    // hidden, because ShowConcealment judges the whole set and not the edge.
    if (HasAny(rose | fell, kConcealed)) ShowConcealment(tank);
}

}  // namespace hb
