#pragma once

#include "platform/render/effects/curves.h"
#include "platform/render/effects/effect_renderer.h"

namespace hb {

/// Where particles appear, and which way they fly.
enum class EmitterShape {
    /// In a ball, flying outward.
    Sphere,
    Hemisphere,
    /// On a flat disc, flying outward along the ground.
    Circle,
    /// On a flat disc, flying up within `angle`.
    Cone,
    /// On an upright disc, flying forward within `angle`.
    Jet,
    /// In `box`, flying up within `angle`.
    Box,
};
HB_ENUM(EmitterShape, Sphere, Hemisphere, Circle, Cone, Jet, Box)

/// Emits and draws sprites, or copies of a mesh. Playing, stopping and clearing also reach the systems on the objects
/// below, so an effect is a small tree of systems. The object's scale enlarges the whole effect.
class ParticleSystem : public EffectRenderer {
public:
    ParticleSystem() { castShadows = false; }

    bool playOnEnable = true;
    bool loop = false;
    float delay = 0;
    /// Seconds that one round of emission lasts.
    float duration = 1;
    /// Particles at the start of each round.
    int burst = 0;
    /// Particles a second.
    float rate = 0;
    /// Particles for each unit that the object moves.
    float rateOverDistance = 0;
    int maxParticles = 400;

    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    /// Emits from the rim of the shape only.
    bool edge = false;
    float angle = 0;
    Vec3 box{1};

    Spread life{1};
    Spread speed;
    Spread size{1};
    /// Degrees, and degrees a second.
    Spread rotation;
    Spread spin;
    Color startColor;
    Ramp<Color> colorOverLife{{kWhite}};
    Ramp<float> alphaOverLife{{1, 1, 0}};
    Ramp<float> sizeOverLife{{1}};

    /// Downward acceleration; negative rises.
    float gravity = 0;
    /// How quickly particles lose speed, per second.
    float drag = 0;
    /// Degrees a second about the object's vertical axis.
    float orbit = 0;
    /// With `Facing::Velocity`: the seconds of flight that a particle is drawn longer by.
    float stretch = 0.05f;
    /// On: particles move with the object. Off: they stay behind in the world.
    bool local = false;
    /// When set, particles are tumbling copies of it, drawn with the material.
    MeshPtr mesh;

    /// Raised when this system and those below it have stopped emitting and their last particle is gone.
    Event<> stopped;

    /// Starts emitting; a system that is emitting already goes on as it is.
    void Play();
    /// Stops emitting and lets the particles live out.
    void Stop();
    /// Removes the particles.
    void Clear();
    bool IsPlaying() const { return playing; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    /// Moves on by the frame's time; the frame loop calls it once the object's pose is final.
    void Advance();

    Bounds WorldBounds() const override;
    void AddMeshes(std::vector<MeshDraw>& draws) const override;
    bool IsLitSolid() const override { return mesh && SharedMaterial()->IsLitSolid(); }
    void AddTriangles(const Viewpoint& viewpoint, DrawList& list) const override;
    void Describe(Bindings& bind) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Vec3 spinAxis;
        Color color;
        float size = 1;
        float rotation = 0;
        float spin = 0;
        float life = 1;
        float age = 0;
    };

    std::vector<Ref<ParticleSystem>> Family() const;
    void StartRound();
    void Emit(float seconds);
    void Spawn(Vec3 offset);
    /// A random place in the shape, and the direction to fly from it.
    Ray PickStart() const;
    void Move(float seconds);
    Color ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;

    std::vector<Particle> particles;
    bool playing = false;
    bool emitting = false;
    bool burstDue = false;
    /// Seconds into the round; negative during the delay.
    float clock = 0;
    /// The fraction of a particle that the rates still owe.
    float owed = 0;
    std::optional<Vec3> lastPosition;
};

}  // namespace hb
