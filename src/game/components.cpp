#include "game/components.h"

#include "core/singletons/smb_controller.h"
#include "game/match/game_manager.h"
#include "game/scoring/score_manager.h"
#include "game/structures/area_markers.h"
#include "game/structures/interactable_base.h"
#include "game/structures/interactable_gate.h"
#include "game/structures/interactable_spawn.h"
#include "game/structures/interactable_tower.h"
#include "game/structures/interactable_wall.h"
#include "game/structures/powerup_spawner.h"
#include "net/objects/game_events.h"
#include "platform/scene/component_registry.h"

namespace hb {

void RegisterGameComponents() {
    ComponentRegistry::Add<GameManager, InteractableBase, InteractableGate, InteractableSpawn, InteractableTower, InteractableWall, PowerupSpawner, FogOfWar, IceOfWar, OilOfWar>();
    SMBController::Declare<GameEvents>({.CorrespondingParent = &typeid(GameManager)});
    SMBController::Declare<ScoreManager>({.CorrespondingParent = &typeid(GameManager), .Directive = SMBDirective::SERVER});
}

}  // namespace hb
