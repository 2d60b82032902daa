#pragma once

#include <map>

#include "net/objects/network_object.h"

namespace hb {

class InteractableTank;
class SphereCollider;

/// A pad on which power-ups appear. The server says when one is there and who took it.
class PowerupSpawner : public NetworkObject {
public:
    enum class PowerupType : int32_t { Speed };
    BOOST_DESCRIBE_NESTED_ENUM(PowerupType, Speed)

    /// Seconds that the buff lasts.
    static constexpr float Duration = 12;
    /// The server's strength of a speed power-up, and the share of damage taken under one.
    static constexpr float SpeedValue = 1.3F;
    static constexpr float ReducedDamageTakenValue = 0.7F;

    /// The pad's `nid`, copied at start.
    uint8_t NetworkId = 0;
    Ref<SceneObject> PowerupEffect;
    /// Milliseconds between two power-ups; the server's business.
    int32_t spawnInterval = 45000;
    /// The pick-up trigger, which only a server uses.
    Ref<SphereCollider> myCollider;
    /// A pick-up buffs the picker's living team-mates too.
    bool ForEntireTeam = true;
    /// The kind that was taken last.
    PowerupType powerupType = PowerupType::Speed;

    static Ref<PowerupSpawner> GetByNid(uint8_t nid);

    void OnPowerupSpawnerState(bool stateIsSpawned, uint8_t statePowerupTypeId, uint8_t stateActivatingTankId);
    void OnPowerupPickup(InteractableTank& tank);
    void SetSpawned(bool spawned) const { PowerupEffect->SetActive(spawned); }

    void Describe(Bindings& bind) override;
    /// Throws when another pad has this id.
    void OnStartClient() override;
    void OnDestroy() override;

private:
    static inline std::map<uint8_t, Ref<PowerupSpawner>> powerupSpawnersByNid;
};

}  // namespace hb
