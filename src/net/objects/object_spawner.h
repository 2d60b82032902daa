#pragma once

#include <deque>

#include "core/signals/stop_light.h"
#include "net/objects/network_object.h"
#include "net/protocol/command_records.h"

namespace hb {

/// Makes and keeps the networked objects of a match.
///
/// A spawn is not applied at once. Everything waits until the match manager has started; structures and tanks wait for
/// the spawn platforms of all teams; and tanks wait for the number of spawns that the server announces. A spawn that
/// fails, say for an unknown template, is logged and the others go on.
class ObjectSpawner {
public:
    static constexpr int kSpawnCountTimeoutMs = 15000;

    /// In spawn order.
    std::vector<Ref<NetworkObject>> networkObjects;

    void Spawn(GCGameManagerSpawn record) { routines.push_back(SpawnGM(std::move(record))); }
    void Spawn(GCSpawnBaseSpawn record) { routines.push_back(SpawnSpawnBase(std::move(record))); }
    void Spawn(GCInteractableSpawn record) { routines.push_back(SpawnInteractable(std::move(record))); }
    void Spawn(GCTankSpawn record) { routines.push_back(SpawnTank(std::move(record))); }
    void Spawn(GCPowerUpSpawn record) { routines.push_back(SpawnPowerup(std::move(record))); }
    /// Takes the object out of the match without destroying it.
    void UnspawnObject(uint8_t nid);
    /// The number of counted spawns after which the loading page can go.
    void OnGameStateVars(int32_t result);

    Ref<NetworkObject> Find(uint8_t nid) const;
    /// Destroys the match's networked components and ends the spawns that still wait.
    void Reset();

private:
    Task<> SpawnGM(GCGameManagerSpawn record);
    Task<> SpawnSpawnBase(GCSpawnBaseSpawn record);
    Task<> SpawnInteractable(GCInteractableSpawn record);
    Task<> SpawnTank(GCTankSpawn record);
    Task<> SpawnPowerup(GCPowerUpSpawn record);

    /// Queues the spawn for a fresh start, and returns true, while a team's platform is missing.
    template <class Record>
    bool HoldForBases(const Record& record);
    Task<> HideLoadingPageAt(int32_t spawned);
    void CreateTank(const GCTankSpawn& record);

    StopLight<int32_t> gameSpawnsLight;
    std::deque<std::function<void()>> afterBases;
    std::vector<Task<>> routines;
    /// The announced count never came, and the match has been left.
    bool abandoned = false;
};

}  // namespace hb
