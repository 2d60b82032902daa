/*
 * Takes a tank out of the fight when it dies and puts it back at its spawn point. OnDead drops the
 * target, collisions and HUD entries, then either shows a death that TankReset can undo or,
 * through OnDefeated, retires the tank. For the local tank, BeginLocalRespawnWait takes control
 * away and EndLocalRespawnWait gives it back. The tutorial leaves OnDead early and does its own
 * respawn.
 */
#include "core/logging/debug.h"
#include "game/game_x.h"
#include "game/input/local_player.h"
#include "game/interactable/interactable_state.h"
#include "game/match/game_manager.h"
#include "game/structures/interactable_spawn.h"
#include "game/tank/interactable_tank.h"
#include "game/tank/tank_move.h"
#include "game/tutorial/on_boarding_io.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/render/animation/animator.h"
#include "presentation/camera/camera_manager.h"
#include "presentation/effects/fx_pool.h"
#include "presentation/effects/hit_blink.h"
#include "presentation/hud/button_ability.h"
#include "presentation/hud/health_bar_manager.h"
#include "presentation/hud/mini_map.h"
#include "presentation/pages/page_game_fly_side_text.h"
#include "presentation/pages/page_game_respawn.h"

namespace hb {
namespace {

constexpr int kRespawnSeconds = 5;
constexpr float kSmokeHeight = 1;
constexpr float kSmokeSeconds = 6;

// Hides the entries without removing them, so that TankReset can show them again; OnDefeated
// removes them.
void ShowOnHud(std::uint8_t nid, bool shown) {
    MiniMap::SetActive(nid, shown);
    HealthBarManager::SetActive(nid, shown);
}

}  // namespace

void InteractableTank::OnDead() {
    if (GameManager::onBoarding) OnBoardingIO::Instance->OnDeath(*this);
    agent->ResetPath();
    // Called directly, so the target is dropped here without a command to the server.
    OnShotTargetNid(0);
    // Emptied first, so that this false is the sole entry until TankReset clears it.
    HasCollision.Clear();
    HasCollision.Add(false);
    if (hitBlink) hitBlink->Clear();
    ShowOnHud(nid, false);
    if (GameManager::onBoarding) return;

    if (Extensions::IsDefeated(this)) {
        OnDefeated();
    } else {
        ShowDeath();
    }
    if (isLocalObject) BeginLocalRespawnWait();
    if (team != LocalPlayer::team) PageGameFlySideText::Set(data.name);
    // HasCollision is left out, because clearing it here would undo the false entry made above.
    for (Switch* held : {&NavEnabled, &NavUpdatesPosition, &NavUpdatesRotation, &Phasing, &Kinematic}) held->Clear();
}

void InteractableTank::ShowDeath() {
    if (animator) {
        animator->Play("Dead");
    } else {
        FxPool::SmokeBlack(object, kSmokeHeight, kSmokeSeconds);
    }
    FxPool::ExplosionTank(object);
}

void InteractableTank::BeginLocalRespawnWait() {
    GameX::localPlayerHasControl = false;
    ButtonAbility::ClearActiveButton();
    LocalPlayer::SetActive(false);
    HealthBarManager::SetActiveStructure(false);
    // Without an active base platform the page stays away, though control is still taken and the
    // camera still circles.
    if (const Ref<InteractableSpawn> platform = InteractableSpawn::GetBase(team); platform && platform->active) {
        PageGameRespawn::SetActive(true, kRespawnSeconds);
    }
    CameraManager::RotateAroundPosition(object->Position());
}

void InteractableTank::OnDefeated() {
    active = false;
    NavEnabled.Add(false);
    MiniMap::RemoveDot(nid);
    HealthBarManager::Remove(nid);
    FxPool::Defeated(object);
    object->SetActive(false);
}

void InteractableTank::TankReset() {
    // OnDefeated cleared this flag, so a defeated tank stays out.
    if (!active) return;
    // Without a spawn point nothing is restored: health, HUD and control stay as death left them.
    if (!spawnPoint) {
        Debug::LogError(fmt::format(
            "<color=red><b>NULL spawnPoint in TankReset()</b></color> -- Creating spawnPoint...{} - team:{} name:{} "
            "username:{}",
            spawnName, ToText(team), object->name, playerName));
        return;
    }
    HasCollision.Clear();
    if (GameManager::onBoarding) {
        OnBoardingIO::Instance->Respawn();
    } else {
        move->Set_Location(Extensions::ToInt(spawnPoint->Position(), 0));
    }
    object->SetRotation(spawnPoint->Rotation());
    health = healthMax;
    OnHealth(health);
    ShowOnHud(nid, true);
    HealthBarManager::SetMessage(nid, "");
    if (animator) animator->Play("Hit");
    // Comes after the move, because the camera is sent to the tank's position.
    if (isLocalObject) EndLocalRespawnWait();
    // A turn still under way from before the death would otherwise continue in OnUpdate and pull
    // the hull off the spawn point's heading.
    isRotating = false;
}

void InteractableTank::EndLocalRespawnWait() {
    ButtonAbility::ClearActiveButton();
    HealthBarManager::SetActiveStructure(true);
    CameraManager::FromMemory();
    CameraManager::CameraToPosition(object->Position());
    PageGameRespawn::SetActive(false, kRespawnSeconds - 1);
    GameX::localPlayerHasControl = true;
}

}  // namespace hb
