#pragma once

#include <array>
#include <limits>

#include "game/structures/interactable_structure.h"

namespace hb {

class BaseBeam;
class Image;
class InteractableSpawn;
class TeamStamp;

/// A team's base. When it falls, the team is out of the match.
class InteractableBase : public InteractableStructure {
public:
    MaterialPtr material;
    /// Hidden when the base falls.
    Ref<SceneObject> topEffect;
    /// The navigation obstacle of the ruin.
    Ref<SceneObject> deadNavMeshCut;
    /// The attack beams, which the server aims.
    std::array<Ref<BaseBeam>, 4> beams;

    Ref<InteractableSpawn> spawnBase;
    Ref<TeamStamp> teamStamp;
    /// The fill of its minimap marker.
    Ref<Image> spriteHealth;

    /// Aims a beam, or releases it for target 0. An index that names no beam is ignored.
    void OnSetTarget(uint8_t index, uint8_t targetNid);
    void SelectTarget(uint8_t index, uint8_t targetNid);
    void UnselectTarget(uint8_t index);
    void Rpc_SetTarget(uint8_t index, uint8_t targetNid) const;

    float radius() const override { return 45; }
    void OnInteractableSync(float nHealth, BitInteractable iBit, float nRotOnce, TypeTeam nTeam) override;
    void FloatingBarInitialize() override;
    void OnHealthCallback() override;
    void OnDead() override;

    void Describe(Bindings& bind) override;
    void OnCreate() override;
    void OnStartClient() override;

private:
    void OnJoinedMatch() override;
    void WarnOfAttack();
    void BaseIsUnderAttackFeedback() const;
    int32_t HealthPercent() const;
    void ShowAsRuin();

    bool fallen = false;
    /// The health at the last change, to tell a hit from a heal. A base first seen hurt was hit.
    float healthBefore = std::numeric_limits<float>::infinity();
};

}  // namespace hb
