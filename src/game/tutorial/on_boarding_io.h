#pragma once

#include <array>

#include "core/singletons/smb_component.h"
#include "platform/scene/scenes.h"

namespace hb {

class Ability;
class Interactable;
class InteractableTank;

/// Runs the tutorial: a one-player match in which the client is its own server. It sets the match up
/// (on_boarding_io.cpp), then watches the play and shows hints (on_boarding_io_hints.cpp).
class OnBoardingIO : public SMBComponent<OnBoardingIO> {
public:
    /// Set once the tutorial's arena stands.
    static inline StopLight<> Finalizer;

    Ref<Interactable> myBase;
    Ref<Interactable> enemyBase;

    /// Loads the tutorial and starts it with this tank model.
    void StartOnBoarding(std::uint8_t tank_id);
    /// Abandons a start that is under way, and forgets the signals and the hints' progress.
    static void Reset();

    // The simulation calls these only while `GameManager::onBoarding` is set.

    void OnMoving(std::int32_t location);
    void OnTarget(std::uint8_t fromNid, std::uint8_t targetNid);
    void OnDeath(InteractableTank& tank);
    /// Follows every health change of the local tank.
    void OnDamageTaken(InteractableTank& tank, float amount);
    void OnEnemyBaseDamage(Interactable& base, const Ability* sourceAbility, float amount);
    void OnAbilityTrigger(InteractableTank& tank, const Ability& ability);
    /// Takes the local tank home.
    void Respawn();

    void OnEnable() override;
    void OnDisable() override;

private:
    /// How far the player has got with the hints.
    struct Hints {
        bool firstHealthChangeSeen = false;
        bool repairShown = false;
        bool abilitiesShown = false;
        bool abilitiesDone = false;
        bool respawned = false;
        std::uint8_t driveWrongWayCount = 9;
        /// A wrong-way warning is showing.
        bool wrongDirection = false;
        /// The game time until which another tap on `lastNid` is one too many.
        float lastTap = 0;
        std::uint8_t lastNid = 0;
        /// The run of basic-shot hits on the enemy base: whose they were, and how many.
        std::uint8_t lastAbilityId = 0;
        int hitsInARow = 0;
    };

    Task<> RunStart(std::uint8_t tank_id);
    void IntroduceToOverlay(Interactable& structure);
    void MySceneLoaded(const std::string& scene, LoadMode mode);
    Task<> CheckHeading();

    Task<> starting;
    /// Set once the arena's objects have been handed to the spawner.
    StopLight<> sceneLoader;
    /// How many that were; 0 when the arena cannot be built.
    int toLoadObjects = 0;
    Hints hints;
};

}  // namespace hb
