#pragma once

#include <map>

#include "abilities/framework/ability.h"
#include "ai/ai_ability_type.h"
#include "ai/ai_behaviour.h"
#include "game/interactable/interactable_state.h"
#include "game/structures/interactable_gate.h"
#include "game/tank/interactable_tank.h"
#include "platform/utility_ai/element.h"

namespace hb::Quillmoor::Game::AI {

using Interactables = std::vector<Ref<Interactable>>;

/// All that one bot knows, and the few ways in which its decisions reach its tank.
class TankContext final : public utility::Context, public Object {
public:
    TankContext(InteractableTank* tank, const AIBehaviour& behaviour, float sightRadius, float attackRadius,
                SceneObject* ownSpawn);
    /// The framework's context as a bot's. What has left the scene since the last scan is dropped from its lists first,
    /// so that scorers and actions need not test each entry.
    static TankContext& From(utility::Context& context);
    /// A context that its host forgot to tear down stops listening all the same.
    ~TankContext() override;
    TankContext(const TankContext&) = delete;
    TankContext& operator=(const TankContext&) = delete;

    Ref<InteractableTank> tank;
    Ref<SceneObject> ownSpawn;
    AIBehaviour behaviour;
    float sightRadius;
    float attackRadius;
    /// The physics layers that block its sight.
    std::int32_t visionMask;
    bool hasStoppedTrying = false;

    // What the last scans found. Entries may have died since.

    Interactables enemyTanks;
    Interactables enemyTowers;
    Interactables enemyBases;
    Interactables enemyWalls;
    Interactables enemyGates;
    /// Tanks and structures alike.
    Interactables allies;
    Ref<Interactable> nearestEnemyTank;
    Ref<Interactable> nearestEnemyBase;
    Ref<Interactable> nearestAlly;
    /// Kept after it has fallen.
    Ref<InteractableGate> ownGate;
    std::vector<Vec3> sampledPositions;

    Ref<Interactable> currentInteractableMoveTarget;
    /// Where the tank was last sent, or where it was stopped.
    Vec3 currentMoveTarget;

    Vec3 position() const { return tank->object->Position(); }
    Ref<Interactable> currentAttackTarget() const { return tank->targetInteractable; }
    /// An empty target leaves the present one alone.
    void SetCurrentAttackTarget(const Interactable* target);

    /// Sends the tank near the point: the behaviour's offset is added, and the result put on the navigation mesh.
    void MoveTo(Vec3 point);
    void StopMoving();
    /// Destroys the tank's object.
    void QuitGame();

    std::vector<Ref<Ability>> GetAbilitiesOfCategory(AIAbilityCategory category) const;
    Ref<Ability> GetAbilityByType(AIAbilityType abilityType) const;
    bool HasAbilityReady(AIAbilityType abilityId) const;
    /// The first of `GetAbilitiesOfCategory` that is ready, or none.
    Ref<Ability> FirstReadyAbility(AIAbilityCategory category) const;
    bool IsCastingAbility() const;
    /// Bots choose abilities and where to aim them, but do not cast: both of these do nothing.
    void UseAbility(AIAbilityType /*abilityId*/) {}
    void UseAbility(AIAbilityType /*abilityId*/, Vec3 /*position*/) {}

    void ClearTowerCounts();
    /// Only the teams A to D are counted.
    void AddTowerCount(TypeTeam team);
    int GetCountTowers(TypeTeam team) const;

    void OnTankDestroyed(const InteractableTank& destroyed);
    /// Stops listening for destroyed tanks.
    void TearDown();

    bool CanDecide() const override { return tank && !hasQuit; }

private:
    std::map<TypeTeam, int> dicTowersByTeam = {{TypeTeam::A, 0}, {TypeTeam::B, 0}, {TypeTeam::C, 0}, {TypeTeam::D, 0}};
    ListenerId subscription;
    bool hasQuit = false;
    /// Objects leave the scene only between frames.
    std::int64_t lastTidiedFrame = -1;
};

}  // namespace hb::Quillmoor::Game::AI
