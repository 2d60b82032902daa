/*
 * Takes a gate from spawn to ruin. OnCreate reads its collider and glass, OnJoinedMatch adds its
 * health bar and minimap dot, and OnDead removes both, clears the way and flags the team's gate as
 * dead in GameManager. The animators that OnStart hands to GameManager let the gates be played
 * from outside this class.
 */
#include "game/structures/interactable_gate.h"

#include "game/game_x.h"
#include "game/match/game_manager.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/scene/bindings.h"
#include "presentation/hud/health_bar_manager.h"
#include "presentation/hud/mini_map.h"

namespace hb {
namespace {

constexpr std::string_view kGlassTint = "_TintColor";
constexpr float kGlassAlpha = 0.17F;

}  // namespace

void InteractableGate::Describe(Bindings& bind) {
    Interactable::Describe(bind);
    HB_FIELDS(bind, model, myCollider, materialGate);
}

void InteractableGate::OnCreate() {
    type = TypeInteractable::Gate;
    spawnProtocol = SpawnProto::GATE;
    // The longer horizontal side counts: a box 8 wide and 2 deep gives 8.
    colliderRadius = std::max(myCollider->Size().x, myCollider->Size().z);
    materialGlass = model->GetComponent<Renderer>()->GetMaterial();
}

void InteractableGate::OnStart() {
    InteractableStructure::OnStart();
    // The tutorial's barriers keep the health they spawned with as their whole.
    if (!isServer()) {
        healthMax = kBarrierHealth;
        StoreHealth(health);
    }
    // A ruin must not be played shut and open again.
    if (!HasAny(bit, BitInteractable::Dead)) GameManager::gateAnimators.push_back(animator);
}

void InteractableGate::OnStartClient() {
    Interactable::OnStartClient();
    // Copy first, then paint, or the meshes would get the material shared with other gates.
    MakePrivate(materialGate);
    Paint(object->Find("Gatecase"), materialGate);
}

void InteractableGate::OnJoinedMatch() {
    // A client that joins a running match after the opening must see an open gate, not the reset
    // pose.
    if (!isServer() && !GameManager::gatesOpen) PlayAnimation("Reset");
    if (!isServer() && GameManager::gatesOpen && GameManager::isGameRunning) PlayAnimation("Opened");
    HealthBarManager::Add(this);
    MiniMap::AddDot(this);
}

void InteractableGate::FloatingBarInitialize() {
    // For a fallen gate, the early return keeps the dull glass that OnDead set.
    if (!IsStanding()) return;
    materialGlass->SetColor(kGlassTint, GameX::GetTeamColor(team, kGlassAlpha));
    HealthBarManager::SetOrientation(nid, 0, 9, 0, kSmallBarScale);
}

void InteractableGate::OnDead() {
    myCollider->SetEnabled(false);
    model->SetActive(false);
    if (team == TypeTeam::A) GameManager::gateDeadA = true;
    if (team == TypeTeam::B) GameManager::gateDeadB = true;
    if (team == TypeTeam::C) GameManager::gateDeadC = true;
    if (team == TypeTeam::D) GameManager::gateDeadD = true;
    // Comes after the flags, so that the masks are set with this gate already counted as dead.
    GameManager::SetAgentAreaMasks();
    materialGlass->SetColor(kGlassTint, kFallenGlass);
    HealthBarManager::SetActive(nid, false);
    MiniMap::RemoveDot(nid);
    PlayAnimation("Opened");
    active = false;
}

}  // namespace hb
