/*
 * Shared helpers that place, size, colour and restart the visuals of abilities. Those that take an
 * object accept null and then do nothing, so callers can pass the result of a lookup unchecked.
 */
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
    // The scale is the diameter, so radius 4 gives 8 on each axis.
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

void Replay(SceneObject* effect) {
    if (effect == nullptr) return;
    // Switching off first matters: an object that is already active would not be activated afresh.
    effect->SetActive(false);
    effect->SetActive(true);
}

// 100 frames over 2 seconds give 3 / 2 = 1.5. Fewer than 30 frames, or a duration of zero or less,
// give 0.
float SpeedAnimationRate(std::uint16_t frames, float duration) {
    // Whole seconds: 100 frames make 3, not 3.33.
    const auto seconds = static_cast<float>(frames / 30);
    return duration > 0 ? seconds / duration : 0;
}

}  // namespace hb
