/*
 * Times the building of a navigation mesh, and one fixed step of a scene full of moving agents and
 * trigger spheres. Both take their places from a generator with a fixed seed, so runs of one build
 * measure the same layout. The step benchmark installs the virtual clock, physics and navigation
 * before it creates objects, then moves the clock by hand each round.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>

#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/nav_mesh_surface.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"

namespace hb {
namespace {

constexpr float kArenaSide = 400;
/// The fight is packed into the middle of the arena, where it costs most.
constexpr float kFightSide = 160;
constexpr int kFirstTeamLayer = 8;
constexpr int kFirstDamageLayer = 12;
constexpr float kShotSpeed = 60;

/// The same scatter of points in every run.
class Scatter {
public:
    // Shares lie between -0.5 and 0.5, so a side of 160 gives x and z from -80 to 80 around the
    // origin. The braces fix the order of the draws: x first, then z.
    Vec3 Point(float side) { return Vec3{Share(), 0, Share()} * side; }
    float Yaw() { return Share() * 360; }

private:
    float Share() { return std::uniform_real_distribution<float>(-0.5f, 0.5f)(random); }

    std::mt19937 random{1};
};

NavLayout RockyArena() {
    Scatter scatter;
    NavLayout layout;
    layout.ground = {NavShape::Box({0, 0}, Vec2(kArenaSide))};
    for (int i = 0; i < 100; ++i) {
        const Vec3 place = scatter.Point(kArenaSide);
        layout.blocks.push_back({NavShape::Box({place.x, place.z}, {14, 5}, scatter.Yaw()), 10});
    }
    return layout;
}

struct HitCounter : Component, ContactListener {
    void OnTriggerEnter(Collider& /*other*/) override { ++hits; }

    // Shared by all shots, and set to zero before the timed loop because the library may call the
    // benchmark function several times.
    static inline double hits = 0;
};

template <class Shape>
Ref<Shape> Place(int layer, Vec3 position, float yaw, Vec3 scale) {
    const Ref<SceneObject> object = SceneObject::Create("Thing");
    object->SetLayer(layer);
    object->SetPosition(position);
    object->SetYaw(yaw);
    object->SetLocalScale(scale);
    return object->AddComponent<Shape>();
}

void BakeArena(benchmark::State& state) {
    const NavLayout layout = RockyArena();
    for ([[maybe_unused]] auto round : state) {
        NavMesh mesh(layout);
        benchmark::DoNotOptimize(mesh);
    }
}
BENCHMARK(BakeArena)->Unit(benchmark::kMillisecond);

/// One fixed step of driving tanks, ten shots for each and 100 static colliders; the argument is the number of tanks.
/// Besides the mean it reports the 99th percentile of a step, which is what a frame must stay under.
void FixedStep(benchmark::State& state) {
    const auto tankCount = static_cast<int>(state.range(0));
    Clock::UseVirtual();
    InstallPhysics();
    InstallNavigation();
    Scatter scatter;
    const Ref<SceneObject> arena = SceneObject::Create("Arena");
    // The surface gets its layout while the object is inactive, so the layout is there when the
    // object is activated.
    arena->SetActive(false);
    arena->AddComponent<NavMeshSurface>()->layout = RockyArena();
    arena->SetActive(true);
    std::vector<Ref<NavMeshAgent>> tanks;
    for (int i = 0; i < tankCount; ++i) {
        // Layers 8 to 11 are dealt out in turn, so 20 tanks make four groups of five. The shots
        // use 12 to 15 in the same way.
        const auto hull = Place<BoxCollider>(kFirstTeamLayer + i % 4, scatter.Point(kFightSide), 0, {5, 6, 7});
        hull->object->AddComponent<Rigidbody>();
        tanks.push_back(hull->object->AddComponent<NavMeshAgent>());
    }
    std::vector<Ref<SceneObject>> shots;
    for (int i = 0; i < tankCount * 10; ++i) {
        const auto shot =
            Place<SphereCollider>(kFirstDamageLayer + i % 4, scatter.Point(kFightSide), scatter.Yaw(), Vec3(1));
        shot->isTrigger = true;
        shots.push_back(shot->object->AddComponent<HitCounter>()->object);
    }

    HitCounter::hits = 0;
    std::vector<double> stepMs;
    for ([[maybe_unused]] auto round : state) {
        const auto begin = std::chrono::steady_clock::now();
        for (const Ref<NavMeshAgent>& tank : tanks) {
            // A tank without a path gets a new goal at once, which keeps the navigation load up
            // for the whole run.
            if (!tank->HasPath()) tank->SetDestination(scatter.Point(kFightSide));
        }
        for (const Ref<SceneObject>& shot : shots) {
            shot->Translate(kForward * kShotSpeed * kFixedStepSeconds);
            // A shot more than 80 from the centre returns to a square of side 80, at most about 57
            // from the centre, so the number of shots in the fight stays constant.
            if (Length(shot->Position()) > kFightSide / 2) shot->SetPosition(scatter.Point(kFightSide / 2));
        }
        Clock::Advance(kFixedStepMilliseconds);
        FrameLoop::Step();
        stepMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
    }
    std::ranges::sort(stepMs);
    // The index stays below the size: 200 samples give index 198, and with 100 or fewer it is the
    // last one, the slowest step.
    if (!stepMs.empty()) state.counters["p99Ms"] = stepMs[stepMs.size() * 99 / 100];
    state.counters["hitsPerStep"] = benchmark::Counter(HitCounter::hits, benchmark::Counter::kAvgIterations);
    FrameLoop::Shutdown();
}
BENCHMARK(FixedStep)->Arg(4)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hb
