/*
 * Runs a particle effect from its first burst to its last particle. StartRound() resets the clock,
 * then each Advance() moves the living particles, emits new ones and raises `stopped` once this
 * system and its family are idle. Particles live either in world space or, with `local`, in the
 * object's space; Spawn(), Move() and the drawing methods must agree on which.
 */
#include "platform/render/effects/particle_system.h"

#include <random>

#include "platform/render/cached_field.h"
#include "platform/render/enabled_set.h"

namespace hb {
namespace {

/// Effects have their own dice, so that what is on screen never changes the game's run of chance.
float Roll(Spread spread = {0, 1}) {
    static std::minstd_rand engine;
    return Lerp(spread.low, spread.high, std::uniform_real_distribution<float>()(engine));
}

/// A direction at most `degrees` from straight up.
Vec3 RollDirection(float degrees) {
    // Drawing the height evenly, rather than the angle, spreads directions evenly over the sphere.
    // For 180 degrees the range is -1 to 1, the whole sphere.
    const float y = Roll({std::cos(degrees * kDegToRad), 1});
    const float turn = Roll({0, 2 * kPi});
    // Rounding could push the difference just below zero, which has no real root.
    const float across = std::sqrt(std::max(1 - y * y, 0.0f));
    return {std::sin(turn) * across, y, std::cos(turn) * across};
}

}  // namespace

std::vector<Ref<ParticleSystem>> ParticleSystem::Family() const {
    return object->GetComponentsInChildren<ParticleSystem>();
}

void ParticleSystem::Play() {
    for (const auto& system : Family()) {
        // A system that is still emitting carries on rather than starting over.
        if (!system->emitting && system->IsActiveAndEnabled()) system->StartRound();
    }
}

void ParticleSystem::Stop() {
    for (const auto& system : Family()) system->emitting = false;
}

void ParticleSystem::Clear() {
    for (const auto& system : Family()) system->particles.clear();
}

void ParticleSystem::StartRound() {
    playing = emitting = burstDue = true;
    // A negative clock counts out the delay, and emission begins when it reaches zero.
    clock = -delay;
    owed = 0;
    // Forgets the old place, so that moving the object between rounds does not count as distance
    // travelled.
    lastPosition.reset();
}

void ParticleSystem::Advance() {
    if (!playing) return;
    // Moving comes first, so that new particles are not aged in the frame they appear.
    Move(Time::Delta());
    if (emitting) Emit(Time::Delta());

    const auto busy = [](const Ref<ParticleSystem>& system) { return system->emitting || !system->particles.empty(); };
    if (busy(this) || std::ranges::any_of(Family(), busy)) return;
    // Cleared before the event, so that a listener may call Play() without its new round being
    // cancelled here.
    playing = false;
    stopped.Raise();
}

void ParticleSystem::Emit(float seconds) {
    const Vec3 position = object->Position();
    // Points from here back to the last position, and is zero in a round's first frame. It is
    // updated during the delay too, so that distance covered then is not owed later.
    const Vec3 back = std::exchange(lastPosition, position).value_or(position) - position;
    clock += seconds;
    if (clock < 0) return;

    if (std::exchange(burstDue, false)) {
        for (int i = 0; i < burst; ++i) Spawn({});
    }
    const float overrun = loop ? 0 : std::max(clock - duration, 0.0f);
    // Counts only the time inside the round. With a duration of 1, a frame of 0.1 that ends at
    // 1.05 counts 0.05, which at a rate of 100 owes 5 particles. Fractions stay in `owed` for the
    // next frame.
    owed += rate * (std::min(seconds, clock) - overrun) + rateOverDistance * Length(back);
    // Spreading them along the way keeps the trail of a fast object unbroken.
    for (owed = std::min(owed, static_cast<float>(maxParticles)); owed >= 1; --owed) Spawn(back * Roll());

    // A single round ends at its duration, or right after the burst when there is no rate to keep
    // it going.
    if (!loop) {
        emitting = clock < duration && (rate > 0 || rateOverDistance > 0);
    } else if (clock >= duration && duration > 0) {
        // Keeps the time beyond the loop's end, so that rounds do not drift: 2.05 in a loop of 2
        // becomes 0.05.
        clock = std::fmod(clock, duration);
        burstDue = true;
    }
}

Ray ParticleSystem::PickStart() const {
    if (shape == EmitterShape::Sphere || shape == EmitterShape::Hemisphere) {
        const Vec3 direction = RollDirection(shape == EmitterShape::Sphere ? 180 : 90);
        // The cube root fills the volume evenly. Half the radius holds an eighth of the volume,
        // and a roll of 1/8 gives 1/2.
        return {direction * radius * (edge ? 1 : std::cbrt(Roll())), direction};
    }
    if (shape == EmitterShape::Box) return {box * (Vec3{Roll(), Roll(), Roll()} - 0.5f), RollDirection(angle)};

    const Vec3 outward = YawRotation(Roll({0, 360})) * kForward;
    // On a disc the square root does the same for area: a roll of 1/4 lands at half the radius.
    const Vec3 origin = outward * radius * (edge ? 1 : std::sqrt(Roll()));
    if (shape == EmitterShape::Circle) return {origin, outward};
    const Vec3 direction = RollDirection(angle);
    if (shape == EmitterShape::Cone) return {origin, direction};
    // Swapping y and z tips the cone from pointing up to pointing along the object's forward
    // direction.
    return {{origin.x, origin.z, 0}, {direction.x, direction.z, direction.y}};
}

void ParticleSystem::Spawn(Vec3 offset) {
    if (ParticleCount() >= maxParticles) return;
    const Ray start = PickStart();
    Particle particle{.position = start.origin,
                      .velocity = start.direction * Roll(speed),
                      .spinAxis = RollDirection(180),
                      .color = startColor,
                      .size = Roll(size),
                      .rotation = Roll(rotation),
                      .spin = Roll(spin),
                      .life = Roll(life)};
    // World particles take on the object's pose and scale at birth and then no longer follow it.
    // Local ones get both when drawn, and need no offset as they travel with the object.
    if (!local) {
        particle.position = object->TransformPoint(particle.position) + offset;
        particle.velocity = object->Rotation() * particle.velocity * SizeScale();
        particle.size *= SizeScale();
    }
    // Ages are divided by the life, so it has to be above zero.
    if (particle.life > 0) particles.push_back(particle);
}

void ParticleSystem::Move(float seconds) {
    // Gravity pulls down in the world, so for local particles that direction is turned into the
    // object's space.
    const Vec3 down = local ? Inverse(object->Rotation()) * -kUp : -kUp * SizeScale();
    // An exponential makes drag independent of the frame rate: two half steps slow a particle as
    // much as one whole step.
    const float kept = std::exp(-drag * seconds);
    const Quat swirl = AngleAxis(orbit * seconds, local ? kUp : object->Up());
    const Vec3 centre = local ? Vec3() : object->Position();
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + down * gravity * seconds) * kept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        if (orbit != 0) {
            particle.position = centre + swirl * (particle.position - centre);
            particle.velocity = swirl * particle.velocity;
        }
    }
    // Removing them after ageing keeps every remaining age below its life, so the curves are read
    // short of their end.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    const float t = particle.age / particle.life;
    Color color = particle.color * colorOverLife.At(t);
    color.a *= alphaOverLife.At(t);
    return color;
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    return particle.size * sizeOverLife.At(particle.age / particle.life);
}

Bounds ParticleSystem::WorldBounds() const {
    if (particles.empty()) return {};
    const Bounds unit = mesh ? mesh->LocalBounds() : Bounds::Around({}, Vec3(0.5f));
    // The distance to the farthest possible corner covers every rotation, and the largest size
    // stop covers every age.
    const float reach = Length(glm::max(-unit.min, unit.max)) * std::ranges::max(sizeOverLife.stops);
    Bounds bounds;
    for (const Particle& particle : particles) {
        const Vec3 streak = facing == Facing::Velocity ? glm::abs(particle.velocity) * stretch : Vec3();
        bounds.Encapsulate(Bounds::Around(particle.position, streak + particle.size * reach));
    }
    return local ? bounds.Transformed(object->WorldMatrix()) : bounds;
}

void ParticleSystem::AddMeshes(std::vector<MeshDraw>& draws) const {
    if (!mesh) return;
    const Mat4 space = local ? object->WorldMatrix() : Mat4(1);
    for (const Particle& particle : particles) {
        const Quat turn = AngleAxis(particle.rotation, particle.spinAxis);
        draws.push_back({mesh.get(), SharedMaterial().get(),
                         space * ComposeMatrix(particle.position, turn, Vec3(SizeOf(particle))),
                         Pixel::From(ColorOf(particle))});
    }
}

void ParticleSystem::AddTriangles(const Viewpoint& viewpoint, DrawList& list) const {
    // With a mesh, AddMeshes() draws the particles instead.
    if (mesh) return;
    const Brush brush = Begin(list);
    const auto [right, up] = SpriteAxes(viewpoint);
    const Mat4 space = local ? object->WorldMatrix() : Mat4(1);
    // World particles already had the scale applied in Spawn().
    const float scale = local ? SizeScale() : 1;
    for (const Particle& particle : particles) {
        const Vec3 centre(space * Vec4(particle.position, 1));
        const float half = SizeOf(particle) * scale / 2;
        const Pixel paint = brush.Paint(ColorOf(particle));
        const Vec3 velocity(space * Vec4(particle.velocity, 0));
        // Stays zero for other facings, and a zero side falls back to the turned sprite below.
        const Vec3 side = facing == Facing::Velocity ? Normalized(Cross(velocity, viewpoint.forward)) : Vec3();
        if (side != Vec3()) {
            // Lengthens the sprite along its flight, half at each end: a speed of 10 with a
            // stretch of 0.1 adds 1 unit in all.
            const Vec3 along = Cross(viewpoint.forward, side) * half + velocity * stretch / 2.0f;
            AddSprite(list, brush.cell, centre, side * half, along, paint);
        } else {
            const float sine = std::sin(particle.rotation * kDegToRad) * half;
            const float cosine = std::cos(particle.rotation * kDegToRad) * half;
            // Turns the axes clockwise: at 90 degrees the top edge points right and the right edge
            // points down.
            AddSprite(list, brush.cell, centre, right * cosine - up * sine, up * cosine + right * sine, paint);
        }
    }
}

void ParticleSystem::Describe(Bindings& bind) {
    EffectRenderer::Describe(bind);
    HB_FIELDS(bind, playOnEnable, loop, delay, duration, burst, rate, rateOverDistance, maxParticles, shape, radius,
              edge, angle, box, life, speed, size, rotation, spin, startColor, colorOverLife, alphaOverLife,
              sizeOverLife, gravity, drag, orbit, stretch, local);
    CachedField(bind, "shapes", mesh);
    HB_ACTIONS(bind, Play, Stop, Clear);
}

void ParticleSystem::OnEnable() {
    EffectRenderer::OnEnable();
    EnabledSet<ParticleSystem>::Add(this);
    if (playOnEnable) StartRound();
}

void ParticleSystem::OnDisable() {
    EffectRenderer::OnDisable();
    EnabledSet<ParticleSystem>::Remove(this);
    // Dropping everything here means that enabling again shows no leftovers. `stopped` is not
    // raised.
    particles.clear();
    playing = emitting = false;
}

}  // namespace hb
