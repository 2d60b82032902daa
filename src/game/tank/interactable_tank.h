#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/data/data_abilities.h"
#include "core/data/data_catalogue.h"
#include "core/signals/modifiable_attribute.h"
#include "game/interactable/interactable.h"
#include "game/scoring/score_data.h"

namespace hb {

class Appearance;
class Collider;
class MeshRenderer;
class NavMeshAgent;
class Rigidbody;
class TankEmote;
class TankMove;
class TankStealthEffect;
class TankTurret;

/// The switches through which abilities and buffs take hold of a tank.
enum class ModifiableState : std::uint8_t { Phasing, Kinematic, NavState, NavPosState, NavRotState, Collider };

/// A tank in a match. It turns what the game server says into navigation, looks and HUD entries.
///
/// Its parts: steering and targeting (interactable_tank.cpp), spawning and abilities (interactable_tank_spawn.cpp),
/// and death and respawn (interactable_tank_life.cpp).
class InteractableTank : public Interactable {
public:
    using Switch = ModifiableAttribute<bool>;

    /// A tank has seven abilities, and its list of tiers ends with its own level.
    static constexpr std::uint8_t abilitiesToBeInitialize = 8;
    static constexpr std::size_t kLevelIndex = 7;

    // Set by the template.

    /// The tank model: the id of its `DataTank`.
    std::uint8_t id = 0;
    Ref<NavMeshAgent> agent;
    /// Holds the skin's model and the components that wait for it.
    Ref<SceneObject> model;
    Ref<TankStealthEffect> stealthSystem;
    Ref<Rigidbody> thisRigidbody;
    Ref<Collider> tankCollider;
    Ref<TankMove> move;
    Ref<TankEmote> tankEmote;

    // Who drives it, and as what.

    std::string playerName;
    /// Known for the local tank only.
    std::string user_id;
    /// Server role: shared with the score manager.
    std::shared_ptr<ScoreData> personalScore;
    /// The tank's record, raised to its level once the abilities are set up.
    DataTank data;
    DataSkin mySkin;
    std::shared_ptr<Appearance> appearance;
    /// The renderers of the skin's model; `Appearance` fills the list.
    std::vector<Ref<MeshRenderer>> meshRenderer;
    std::string spawnName;
    Ref<SceneObject> spawnPoint;
    /// One tier for each ability, then the tank's level.
    std::vector<std::uint8_t> abilityTier;
    /// The stats of its abilities, in the order in which they loaded.
    std::vector<DataAbility> abilities;

    /// Raised at the end of `OnTankSync`; the abilities answer by registering themselves.
    Event<> onTankNidSet;
    Event<> onAbilitiesInitialized;
    Event<> onTankLoaded;
    StopLight<> fullyLoadedLight;

    // Fighting and steering.

    /// The commanded target; 0 for none.
    std::uint8_t targetNid = 0;
    Ref<Interactable> targetInteractable;
    std::vector<Ref<TankTurret>> turrets;
    /// The place that the next turret to start takes.
    int turretIndex = 0;
    /// An ability turns the hull: move orders leave the turn rate alone and the turrets rest.
    bool controlledExternal = false;

    Switch NavEnabled{ModifiableAttributeAggretator::All, true};
    Switch NavUpdatesPosition{ModifiableAttributeAggretator::All, true};
    Switch NavUpdatesRotation{ModifiableAttributeAggretator::All, true};
    /// While it is set, any of the other five that changes takes the tank off the mesh and out of collisions.
    Switch Phasing{ModifiableAttributeAggretator::Any, false};
    Switch Kinematic{ModifiableAttributeAggretator::Any, false};
    Switch HasCollision{ModifiableAttributeAggretator::All, true};

    /// The record with the rows of every level up to `level` applied, or with those of that one level.
    static DataTank UpdateTankToCurrentLevel(std::uint8_t level, DataTank tankStats, bool onlyNextLevel);

    void OnTankSync(const GCTankSpawn& record) override;
    void OnAbilityTier(const std::vector<std::uint8_t>& tiers) { abilityTier = tiers; }
    /// Each ability reports here once it has registered; the last report sets them all up.
    void AbilityInitialized();
    void EnableAfterSkinLoaded();
    void OnStartLocalPlayer() override;

    /// Asks the server for a new target.
    void ShotTargetNid(std::uint8_t value);
    void OnShotTargetNid(std::uint8_t value);
    /// How many turrets hold a target.
    int CurrentTargetCount() const;

    float radius() const override;
    void PerformRotation() override;
    bool IsRotating() const { return isRotating; }
    void StopRotating() { isRotating = false; }
    void Spin(float angleAmount, float spinTime);
    void OnPositionSync(std::int32_t location, float rotation, float hp) override;
    /// Opens the team's own spawn to the agent and, once the match runs, its own gate and the fallen ones.
    void SetAgentAreaMasks();
    void SetPhasing(bool value);

    void OnDead() override;
    void OnDefeated() override;
    /// Respawns the tank.
    void TankReset();

    /// Adds the time since the last call and `addition` to the time played, and returns that, in milliseconds.
    std::int32_t GetSetTimePlayed(std::int32_t addition);
    void ResetTimePlayed() { runTime = 0; }

    bool OnRpc(const RpcCall& call) override;
    void Describe(Bindings& bind) override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void OnModifiableChanged(ModifiableState state);
    void AbilitySetup();
    void InitAbilities();
    void ShowDeath();
    void BeginLocalRespawnWait();
    void EndLocalRespawnWait();

    /// Starts at 1, which stands for the level's entry in the list of tiers.
    std::uint8_t abilitiesInitialized = 1;
    bool isPhasing = false;
    bool isRotating = false;
    float targetRotation = 0;
    std::int32_t runTime = 0;
    std::int32_t timePlayed = 0;
};

}  // namespace hb
