/*
 * Keeps a client's power-up pads in a map by network id and mirrors the server's word on them.
 * OnStartClient enters a pad in the map and hides its effect; after that GetByNid can find it
 * until OnDestroy takes it out. OnPowerupSpawnerState shows or hides the effect, and a state
 * without a power-up that names a known tank goes on to OnPowerupPickup, which shows the toast and
 * hands out the buffs.
 */
#include "game/structures/powerup_spawner.h"

#include "abilities/buffs/buff.h"
#include "core/shell/message_manager.h"
#include "game/input/local_player.h"
#include "game/interactable/interactable_state.h"
#include "game/tank/interactable_tank.h"
#include "platform/physics/collider.h"
#include "platform/scene/bindings.h"

namespace hb {
namespace {

constexpr float kToastSeconds = 2;

}  // namespace

void PowerupSpawner::Describe(Bindings& bind) {
    HB_FIELDS(bind, PowerupEffect, spawnInterval, myCollider, ForEntireTeam);
}

void PowerupSpawner::OnStartClient() {
    NetworkObject::OnStartClient();
    Log::Info("PowerupSpawner OnStartClient()");
    spawnProtocol = SpawnProto::POWERUP;
    if (myCollider) myCollider->SetEnabled(false);
    // Copied before the check, so a pad that is refused as a duplicate carries the other pad's id;
    // OnDestroy therefore compares the pad as well as the key.
    NetworkId = nid;
    if (GetByNid(NetworkId)) {
        throw std::invalid_argument(fmt::format("There is a power-up pad with nid {} already", NetworkId));
    }
    powerupSpawnersByNid[NetworkId] = this;
    SetSpawned(false);
}

void PowerupSpawner::OnDestroy() {
    // Only the pad that holds the entry takes it away.
    if (const auto found = powerupSpawnersByNid.find(NetworkId);
        found != powerupSpawnersByNid.end() && found->second.Get() == this) {
        powerupSpawnersByNid.erase(found);
    }
}

Ref<PowerupSpawner> PowerupSpawner::GetByNid(uint8_t nid) {
    const auto found = powerupSpawnersByNid.find(nid);
    return found != powerupSpawnersByNid.end() ? found->second : nullptr;
}

void PowerupSpawner::OnPowerupSpawnerState(bool stateIsSpawned, uint8_t statePowerupTypeId,
                                           uint8_t stateActivatingTankId) {
    SetSpawned(stateIsSpawned);
    if (stateIsSpawned) return;
    // Stored before the pick-up is handled, because OnPowerupPickup reads the kind from this
    // field.
    powerupType = static_cast<PowerupType>(statePowerupTypeId);
    if (const Ref<InteractableTank> picker = Interactable::GetTankByNid(stateActivatingTankId))
        OnPowerupPickup(*picker);
}

void PowerupSpawner::OnPowerupPickup(InteractableTank& tank) {
    if (tank.team == LocalPlayer::team) {
        MessageManager::Set(fmt::format("Picked up {} powerup\nby {}", ToText(powerupType), tank.playerName),
                            kToastSeconds);
    }
    std::vector<Ref<Interactable>> receivers{&tank};
    if (ForEntireTeam) {
        // The list is replaced, not extended, so the picker has to pass the filter like its
        // team-mates.
        receivers = Interactable::All();
        std::erase_if(receivers, [&](const Ref<Interactable>& each) {
            return !Extensions::IsAliveFriend(each, tank.team) || !Extensions::IsType(each, TypeInteractable::Tank);
        });
    }
    Log::Info("Num buffed tanks: {}", receivers.size());
    for (const Ref<Interactable>& receiver : receivers) {
        // The speed itself comes from the server, as a move command.
        receiver->object->AddComponent<Buff>()->Duration = Duration;
        if (powerupType != PowerupType::Speed)
            Log::Error("Unknown powerup type in PowerupSpawner: {}", ToText(powerupType));
    }
    SetSpawned(false);
}

}  // namespace hb
