#include "abilities/catalogue/placing.h"

#include "game/input/local_player.h"
#include "game/tank/interactable_tank.h"
#include "platform/render/effects/particle_system.h"

namespace hb {
namespace {

/// Clear of the ground, so that nothing flickers into it.
constexpr float kRaise = 1;
constexpr Color kOwnSide{0, 0, 1, 1};

}  // namespace

Vec3 PlacedPoint(Vec3 location) { return WithY(location, kRaise); }

bool OnLocalTeam(const InteractableTank& tank) { return tank.team == LocalPlayer::team; }

void ScaleToDiameter(SceneObject* visual, float radius) {
    if (visual != nullptr) visual->SetLocalScale(Vec3(2 * radius));
}

void TintAsOwnSide(SceneObject* marker) {
    if (marker == nullptr) return;
    if (const Ref<ParticleSystem> particles = marker->GetComponent<ParticleSystem>()) particles->startColor = kOwnSide;
}

void SetParticleRadius(SceneObject* marker, float radius) {
    if (marker == nullptr) return;
    if (const Ref<ParticleSystem> particles = marker->GetComponent<ParticleSystem>()) particles->radius = radius;
}

}  // namespace hb
