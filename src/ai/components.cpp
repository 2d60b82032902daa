/*
 * Registers the AI's component and element types with the platform, so a new component, action or
 * scorer has to be entered through here.
 */
#include "ai/components.h"

#include "ai/actions/ability_actions.h"
#include "ai/actions/move_actions.h"
#include "ai/actions/scan_actions.h"
#include "ai/actions/target_actions.h"
#include "ai/bot_ai_switch.h"
#include "ai/debug/visualizers.h"
#include "ai/essentia.h"
#include "ai/scorers/scorers.h"
#include "platform/scene/component_registry.h"

namespace hb {

void RegisterAiComponents() {
    using namespace Quillmoor::Game::AI;
    // BotAiSwitch looks for the LoadBalancer on its own object, so both types are registered.
    ComponentRegistry::Add<utility::LoadBalancer, BotAiSwitch, Essentia, AttackTargetVisualizerDebugComponent,
                           EnemyVisualizerDebugComponent, PositionScoreVisualizerComponent, TankDebugVisualizer>();
    // Actions go to the element registry, since they are utility elements and not components of a
    // scene object.
    utility::Element::Register<ScanForEntities, ScanForPositions, SetBestAttackTarget, SetCurrentAttackTarget,
                               SetMoveTarget, MoveToAttackTarget, MoveToBestAlly, MoveToBestPosition, MoveToEnemy,
                               MoveToGate, MoveToOwnSpawn, StopMoving, StopTryingAction, QuitGameAction, UseAbility,
                               UseAbilityOfCategory>();
    RegisterContextualScorers();
    RegisterOptionScorers();
}

}  // namespace hb
