#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "abilities/framework/ability_cast_info.h"
#include "abilities/framework/ability_types.h"
#include "core/data/data_abilities.h"
#include "core/signals/modifiable_attribute.h"
#include "net/objects/network_object.h"

namespace hb {

class ButtonAbility;
class InteractableTank;

/// One ability of a tank: its stats, and the state machine Ready, Casting, Activating, Cooldown. Subclasses act through
/// the hooks at the end, which may call back into the machine.
///
/// The game server decides every use; the machine (ability_states.cpp) follows its calls (ability_calls.cpp). In the
/// tutorial the client plays the server as well. Times are seconds of the game clock.
class Ability : public NetworkObject {
public:
    using Targets = AbilityCastInfo::Targets;

    /// An ability is addressed by its tank's network id and its own id.
    struct Registration {
        std::uint8_t tankNid = 0;
        std::uint8_t id = 0;
        Ref<Ability> ability;
    };

    /// The abilities of every tank in the match, one for each key of tank network id and ability id (written "12_44"
    /// for ability 44 of tank 12). It is walked in the order in which the keys first registered; an ability that
    /// registers under a key already taken replaces the earlier one in its place.
    static inline std::vector<Registration> abilities;
    /// The local tank's buttons, by ability id.
    static inline std::map<std::uint8_t, Ref<ButtonAbility>> buttons;

    static Ref<Ability> Find(std::uint8_t tankNid, std::uint8_t abilityId);
    /// Empties both registries.
    static void Cleanup();
    static bool isServer();

    // Tiers and their texts (ability_tiers.cpp). A text is a pair: the labels and the values, one line for each stat.

    /// The row with the upgrades of every tier up to `tier` applied, or with those of that one tier.
    static DataAbility UpdateStatsToCurrentTier(std::uint8_t tier, DataAbility abilityStats, bool onlyNextTier);
    static std::array<std::string, 2> SetTextStats(const DataAbility& abilityStats);
    static std::array<std::string, 2> GetNextTierDescription(std::uint8_t currentTier, const DataAbility& abilityStats);
    /// No unlock has a description.
    static std::string SetBitAbilityUnlockDescription(BitAbilityUnlock /*bit*/) { return {}; }
    static std::string GetNextBitAbilityUnlockDescription(BitAbilityUnlock /*bit*/) { return {}; }

    /// The id of its row in the ability table.
    std::uint8_t id = 0;
    /// The tank above its object, unless the template names one.
    Ref<InteractableTank> tank;
    /// The state that `PlayTriggerAnimation` plays; may be empty.
    std::string triggerAnimatorName;
    /// What its areas write over a tank that they affect.
    std::string message;
    /// Its row, raised to its tier.
    DataAbility stats;
    /// The aim of the current or last use.
    AbilityCastInfo castInfo;
    Event<Ability&> OnChargesChanged;

    /// Loads the stats, once.
    void Init(std::uint8_t tier);

    AbilityState State() const { return state; }
    AbilityTargetType TargetType() const { return targetType; }
    AbilityFlags Flags() const { return flags; }
    bool HasFlag(AbilityFlags flag) const { return HasAny(flags, flag); }
    bool UsesCharges() const { return HasFlag(AbilityFlags::Charges); }
    int Charges() const { return charges; }
    void SetCharges(int value);

    float RemainingCooldown() const;
    float RemainingActivationTime() const;
    float RemainingCastTime() const;
    /// The cast time, or as much of it as had passed when a cast that always finishes was cut short.
    float TimeSpentCasting() const;

    virtual bool IsUsable();
    virtual bool IsSecondaryUsable() { return HasFlag(AbilityFlags::SecondaryActivation); }
    /// The tank's commanded target if it is in range, else the closest enemy in range, else nothing.
    virtual Targets GetDefaultTargets(bool hasTarget);

    // The HUD's requests.

    void ServerActionUse(const AbilityCastInfo& info);
    void ServerActivateSecondary();
    void ServerCancelCasting();

    // The transitions. The last four are remote calls too.

    /// Starts a use, unless it is out of range or the ability is not usable.
    void ActionUse(const AbilityCastInfo& info);
    void StartCasting();
    void StartCooldown();
    void RemoveCharge();
    void Activate();
    void ActivateSecondary();
    void CancelCasting(std::uint8_t reason);
    void FinishActivating();

    // The other remote calls.

    void MulticastTriggerSubAbility(const std::vector<std::uint8_t>& targetNids, std::int32_t targetLocation,
                                    std::uint8_t subAbilityId);
    void OnReplicateAbilityState(std::uint8_t newState, std::uint8_t newCharges, float serverTime, float castTime,
                                 float activationTime, float cooldownTime, float rechargeTime,
                                 std::int32_t compressedTargetLocation, const std::vector<std::uint8_t>& targetNids,
                                 float spentCasting);
    void RequestAbilityState();
    void RPCMulticastActionUse(const std::vector<std::uint8_t>& targetNids, std::int32_t compressedLocation);
    void RPCServerActionUse(const std::vector<std::uint8_t>& targetNids, std::int32_t compressedLocation);

    /// The tick, which `ObjectPool` runs once a frame.
    void UpdateAbilityState();
    /// Destroys what the ability keeps outside its tank. Runs at the end of the match and again when the ability is
    /// destroyed, loaded or not.
    virtual void TearDown() {}

    bool OnRpc(const RpcCall& call) override;
    RpcAddress GetRpcAddress() const override;
    void Describe(Bindings& bind) override;
    void OnCreate() override;
    void OnDestroy() override { TearDown(); }

protected:
    /// The class names of its sub-abilities, by their ids.
    std::map<std::uint8_t, std::string> subAbilities;

    void AddFlags(AbilityFlags added) { flags |= added; }
    void PlayTriggerAnimation() const;

    /// Runs once the stats, flags and charges are set. The stats then join the tank's `abilities`.
    virtual void OnLoad() {}
    virtual void OnCasting() {}
    virtual void OnCastingCancelled(AbilityCancellationReason /*reason*/) {}
    /// An activation calls one of these four, by the target type. A target may be missing.
    virtual void On() {}
    virtual void OnLocation(Vec3 /*location*/) {}
    virtual void OnTarget(Interactable* /*target*/) {}
    virtual void OnTargets(const Targets& /*targets*/) {}
    virtual void OnSecondary() {}
    /// Runs in each frame of an activation, whereas a component's `OnUpdate` runs in every frame.
    virtual void OnActiveUpdate() {}
    virtual void Off() {}

private:
    static constexpr float kNotSet = -1;

    void OnTankNid();
    bool AimsAtTargets() const;
    float SqrDistanceTo(Vec3 point) const;
    bool IsCommandedTargetInRange() const;
    void WatchForInterruptions();
    void StopWatching();
    void TakeHoldOfTank();
    void ReleaseTank();
    void RunActivationHook();
    void Recharge();
    void TriggerSubAbility(const AbilityCastInfo& info, std::uint8_t subAbilityId);

    bool init = false;
    AbilityState state = AbilityState::Ready;
    AbilityTargetType targetType = AbilityTargetType::NoTarget;
    AbilityFlags flags = AbilityFlags::None;
    int charges = 0;

    float lastCastTime = kNotSet;
    float lastActivationTime = kNotSet;
    float cooldownStartTime = kNotSet;
    float rechargeStartTime = kNotSet;
    float timeSpentCasting = kNotSet;

    /// What the running activation holds on the tank.
    std::vector<ModifiableAttribute<bool>::Reference> holds;
    /// What may interrupt the running cast, in the server role.
    ListenerId moveListener = 0;
    ListenerId deathListener = 0;
};

}  // namespace hb
