/*
 * Registers the game's component classes and declares the scene singletons that belong with them.
 * A declaration either names the type of the component that the singleton goes with or marks it as
 * a static singleton, and some add a directive. It only hands over types and options; no component
 * is created in this function itself.
 */
#include "game/components.h"

#include "core/singletons/smb_controller.h"
#include "game/input/dotted_line.h"
#include "game/input/input_reciever_component.h"
#include "game/input/local_player.h"
#include "game/match/game_manager.h"
#include "game/scoring/score_manager.h"
#include "game/structures/area_markers.h"
#include "game/structures/interactable_base.h"
#include "game/structures/interactable_gate.h"
#include "game/structures/interactable_spawn.h"
#include "game/structures/interactable_tower.h"
#include "game/structures/interactable_wall.h"
#include "game/structures/powerup_spawner.h"
#include "game/tank/interactable_tank.h"
#include "game/tank/tank_emote.h"
#include "game/tank/tank_move.h"
#include "game/tank/tank_stealth_effect.h"
#include "game/tank/tank_turret.h"
#include "game/tutorial/on_boarding.h"
#include "game/tutorial/on_boarding_io.h"
#include "game/tutorial/on_boarding_pulse_open.h"
#include "game/tutorial/on_boarding_tab_here.h"
#include "net/daemon/network_daemon.h"
#include "net/dispatch/game_control.h"
#include "net/loading/battleground_io.h"
#include "net/objects/game_events.h"
#include "platform/scene/component_registry.h"

namespace hb {

void RegisterGameComponents() {
    ComponentRegistry::Add<GameManager, InteractableBase, InteractableGate, InteractableSpawn, InteractableTower,
                           InteractableWall, PowerupSpawner, FogOfWar, IceOfWar, OilOfWar>();
    ComponentRegistry::Add<InteractableTank, TankMove, TankEmote, TankStealthEffect, TankTurret, TankTurretLeft,
                           TankTurretRight>();
    ComponentRegistry::Add<LocalPlayer, InputRecieverComponent, DottedLine>();
    ComponentRegistry::Add<OnBoarding, OnBoardingPulseOpen, OnBoardingTabHere>();

    // The scene singletons of both folders, in one list: the controller creates and attaches them in this order.
    SMBController::Declare<GameEvents>({.CorrespondingParent = &typeid(GameManager)});
    // An option that is not named keeps the default of the options' struct, as the directive does
    // here.
    SMBController::Declare<OnBoardingIO>({.StaticSingleton = true});
    // Shares its parent type with GameEvents but, unlike it, is declared for the server.
    SMBController::Declare<ScoreManager>(
        {.CorrespondingParent = &typeid(GameManager), .Directive = SMBDirective::SERVER});
    SMBController::Declare<BattlegroundIO>({.StaticSingleton = true, .Directive = SMBDirective::BOTH});
    SMBController::Declare<GameControl>(
        {.CorrespondingParent = &typeid(NetworkDaemon), .Directive = SMBDirective::BOTH});
}

}  // namespace hb
