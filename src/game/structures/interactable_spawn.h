#pragma once

#include <deque>
#include <map>

#include "game/interactable/interactable.h"
#include "platform/render/material.h"

namespace hb {

class Renderer;

/// A team's spawn platform: its tanks appear and heal there. It is found through `bases`, not in the registry.
class InteractableSpawn : public Interactable {
public:
    /// Seconds between healing pulses.
    static constexpr float pulseTimer = 0.25F;

    static inline std::map<TypeTeam, Ref<InteractableSpawn>> bases;
    /// Every spawn point of the match, under names like "SP1A".
    static inline std::map<std::string, Ref<SceneObject>> points;

    int32_t radiusHealing = 20;
    float spawnRadius = 12;
    /// The spawn angles in degrees from the platform's heading, one per player.
    std::vector<float> ang;
    Ref<Renderer> materialRenderer;
    MaterialPtr material;
    /// Server role: the points that no slot has yet.
    std::deque<Ref<SceneObject>> availablePoints;

    /// Both log an error when they find nothing.
    static Ref<InteractableSpawn> GetBase(TypeTeam team);
    static Ref<SceneObject> GetPoint(const std::string& name);
    static void Cleanup();

    /// Takes the next of `availablePoints`, if there is one.
    Ref<SceneObject> GetMatchmadePoint();
    uint8_t PlayersCount() const;
    /// Lays out one point per player on a circle. Throws when the team has its points already. The team is not used:
    /// the points are the platform's own.
    void CreateClientSpawnPoints(TypeTeam team, uint8_t amount);
    void SetAmountOfSpawnPoints(uint8_t amount);
    /// Point `index` counts from 1.
    Ref<SceneObject> CreateSpawnPoint(uint8_t index);

    void OnDefeated() override;

    void Describe(Bindings& bind) override;
    void OnCreate() override;
    void OnStart() override;
    void OnStartClient() override;

private:
    void Pulse();

    /// The number of spawn points laid out.
    uint8_t _playerCount = 0;
};

}  // namespace hb
