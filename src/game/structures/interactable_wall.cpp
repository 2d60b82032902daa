#include "game/structures/interactable_wall.h"

#include "game/game_x.h"
#include "platform/navigation/nav_mesh_obstacle.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/scene/bindings.h"
#include "presentation/hud/health_bar_manager.h"
#include "presentation/hud/mini_map.h"

namespace hb {
namespace {

constexpr float kGlassAlpha = 0.27F;
constexpr float kStages = 4;

/// Paints the pieces "BaseWall/<prefix><stage>". A model need not have them all.
void PaintPieces(SceneObject& wall, const std::string& prefix, const MaterialPtr& material) {
    if (!material) return;
    for (const char* stage : {"0", "25", "50", "75", "75a", "100"}) {
        const Ref<SceneObject> piece = wall.Find("BaseWall/" + prefix + stage);
        if (const Ref<Renderer> renderer = piece ? piece->GetComponent<Renderer>() : nullptr)
            renderer->SetMaterial(material);
    }
}

}  // namespace

void InteractableWall::Describe(Bindings& bind) {
    Interactable::Describe(bind);
    HB_FIELDS(bind, materialWall, materialGlass, myCollider, navMeshObstacle);
}

void InteractableWall::OnCreate() {
    type = TypeInteractable::Wall;
    spawnProtocol = SpawnProto::WALL;
    colliderRadius = std::max(myCollider->Size().x, myCollider->Size().z);
}

void InteractableWall::OnStart() {
    InteractableStructure::OnStart();
    // The tutorial's barriers keep the health they spawned with as their whole.
    if (!isServer()) {
        healthMax = kBarrierHealth;
        StoreHealth(health);
    }
    // A player who rejoins sees the damage done so far. The tutorial's walls are weak, but start whole.
    if (!isServer()) OnHealthCallback();
}

void InteractableWall::OnStartClient() {
    Interactable::OnStartClient();
    MakePrivate(materialWall);
    MakePrivate(materialGlass);
    PaintPieces(*object, "Wall_", materialWall);
    PaintPieces(*object, "WallGlass_", materialGlass);
    PlayAnimation("Stop");
}

void InteractableWall::OnJoinedMatch() {
    HealthBarManager::Add(this);
    MiniMap::AddDot(this);
    if (IsStanding()) Tint(GameX::GetTeamColor(team), GameX::GetTeamColor(team, kGlassAlpha));
}

void InteractableWall::FloatingBarInitialize() {
    if (IsStanding()) HealthBarManager::SetOrientation(nid, 0, 9, 0, kSmallBarScale);
}

void InteractableWall::OnHealthCallback() {
    // Stage n is played below n - 1 quarters of its full health, and the last one when none is left.
    while (animatorState > 0 && (health <= 0 || health < healthMax * static_cast<float>(animatorState - 1) / kStages)) {
        PlayAnimation(ToText(animatorState--));
    }
}

void InteractableWall::OnDefeated() {
    HealthBarManager::SetActive(nid, false);
    Tint(kFallenTint, kFallenGlass);
}

void InteractableWall::OnDead() {
    OnDefeated();
    active = false;
    myCollider->SetEnabled(false);
    navMeshObstacle->SetEnabled(false);
}

void InteractableWall::Tint(Color wall, Color glass) const {
    if (materialWall) materialWall->SetColor(kTeamTint, wall);
    if (materialGlass) materialGlass->SetMainColor(glass);
}

}  // namespace hb
