/*
 * Holds the steps that structures share: applying the synchronised record, joining the match, and
 * handling animations and materials. A structure becomes active and reaches its OnJoinedMatch only
 * if the applied record leaves it alive.
 */
#include "game/structures/interactable_structure.h"

#include "game/interactable/interactable_state.h"
#include "game/match/game_manager.h"
#include "net/dispatch/game_control.h"
#include "platform/render/animation/animator.h"
#include "platform/render/mesh_renderer.h"

namespace hb {

void InteractableStructure::OnStart() {
    if (GameManager::scene) object->SetParent(GameManager::scene);
    if (GameControl::Instance) ++GameControl::Instance->TotalSpawned;
}

void InteractableStructure::OnInteractableSync(float nHealth, BitInteractable iBit, float nRotOnce, TypeTeam nTeam) {
    OnTeam(nTeam);
    OnHealth(nHealth);
    OnRotateToAngle(nRotOnce);
    // Applied before the check below, so that the check judges the complete record.
    if (iBit != BitInteractable::None) OnBitInteractable(iBit);
    // A structure that arrives dead stays inactive and never gets the bar or dot that joining
    // would add.
    if (health <= 0 || Extensions::IsDead(this)) return;
    active = true;
    OnJoinedMatch();
}

bool InteractableStructure::IsStanding() const { return Extensions::IsAlive(this) && !Extensions::IsDefeated(this); }

void InteractableStructure::PlayAnimation(const std::string& state) const {
    if (animator) animator->Play(state);
}

void InteractableStructure::MakePrivate(MaterialPtr& material) {
    // The copy replaces the caller's pointer, so later tints through it leave the shared material
    // alone.
    if (material) material = material->Clone();
}

void InteractableStructure::Paint(const SceneObject* root, const MaterialPtr& material) {
    if (root == nullptr || !material) return;
    for (const Ref<MeshRenderer>& mesh : root->GetComponentsInChildren<MeshRenderer>()) mesh->SetMaterial(material);
}

}  // namespace hb
