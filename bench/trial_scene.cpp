// A whole frame of 300 lit meshes (60,000 triangles), 2,000 particles and 300 interface quads at 540x960.
#include <benchmark/benchmark.h>

#include "platform/application.h"
#include "platform/io/records.h"
#include "platform/render/camera.h"
#include "platform/render/effects/particle_system.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/quality.h"
#include "platform/render/rendering.h"

namespace hb {
namespace {

// Columns and rows lay out both the models and the interface quads, so changing them changes both
// loads.
constexpr int kColumns = 15;
constexpr int kRows = 20;
constexpr int kEmitters = 20;
constexpr int kParticlesEach = 100;

template <class T>
Ref<T> Place(Vec3 position) {
    const Ref<SceneObject> object = SceneObject::Create("Trial");
    object->SetPosition(position);
    return object->AddComponent<T>();
}

void AddModels() {
    // Parsed once and shared by all the renderers in the grid; only the yaw and the tint differ
    // between them.
    const auto model = ReadStrict<MeshPtr>(Json::Parse(R"([
        {"shape": "box", "size": [2.4, 1.2, 4], "at": [0, 1, 0], "color": "slot0"},
        {"shape": "box", "size": [0.9, 1, 4.4], "at": [1.6, 0.5, 0], "mirror": "x", "color": "slot2"},
        {"shape": "box", "size": [1.8, 1, 2], "at": [0, 2, 0], "color": "slot1"},
        {"shape": "cylinder", "axis": "z", "radius": 0.3, "height": 2, "sides": 7, "bevel": 0, "at": [0, 2, 2]}])"));
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // The grid lies around the origin: x runs from (0 - 7) * 5 = -35 to 35, and z from (0
            // - 10) * 6 = -60 to 54.
            const auto renderer = Place<MeshRenderer>({(column - kColumns / 2) * 5, 0, (row - kRows / 2) * 6});
            renderer->object->SetYaw(static_cast<float>(row * 37 + column * 11));
            renderer->mesh = model;
            // The largest values are 19 * 12 = 228 and 14 * 16 = 224, so both fit in a byte. A
            // larger grid needs smaller factors.
            renderer->GetMaterial()->SetColor("_TintRed", Color::FromBytes(row * 12, 120, column * 16));
        }
    }
    Place<MeshRenderer>({})->mesh = ReadStrict<MeshPtr>(Json::Parse(R"({"shape": "quad", "size": 400})"));
}

void AddParticles() {
    for (int i = 0; i < kEmitters; ++i) {
        // Four emitters to a row, at x -24, -8, 8 and 24. The integer division i / 4 gives five
        // rows, at z from -44 to 44.
        const auto system = Place<ParticleSystem>({i % 4 * 16 - 24, 6, i / 4 * 22 - 44});
        system->loop = true;
        system->rate = kParticlesEach;
        system->speed = {2, 8};
        system->size = {1.5f, 3};
    }
}

void AddInterface(DrawList& list) {
    list.SetState({.texture = SpriteAtlas::GetTexture()});
    for (int i = 0; i < kColumns * kRows; ++i) {
        // Cells of 36x48 fill 540x960 exactly, and the added 18 and 24 move each sprite to the
        // centre of its cell.
        AddSprite(list, SpriteAtlas::CellOf(EffectSprite::Disc), {i % kColumns * 36 + 18, i / kColumns * 48 + 24, 0},
                  {12, 0, 0}, {0, 12, 0}, Pixel::From(kWhite));
    }
}

void TrialScene(benchmark::State& state, int quality, int frameRate) {
    // 70 frames are a little under 1.2 seconds of virtual time, in which the emitters fill the
    // scene before timing starts.
    constexpr int kWarmUpFrames = 70;
    Clock::UseVirtual();
    Application app({.offscreen = true});
    Quality::SetLevel(quality);
    Quality::SetTargetFrameRate(frameRate);
    const auto camera = Place<Camera>({0, 130, -42});
    camera->object->SetEulerAngles({73, 0, 0});
    AddModels();
    AddParticles();
    Rendering::DrawingOverlay.Add(camera, AddInterface);

    const auto frame = [&] {
        // Virtual time moves by a sixtieth of a second in each variant, also in the one with a
        // target rate of 30.
        Clock::Advance(1000.0 / 60);
        app.Step();
    };
    for (int i = 0; i < kWarmUpFrames; ++i) frame();
    for ([[maybe_unused]] auto iteration : state) frame();
    state.counters["draw_calls"] = Rendering::Stats().drawCalls;
    state.counters["triangles"] = Rendering::Stats().triangles;
}

// The last two arguments are the quality level and the target frame rate. Real time is measured so
// that waiting and work on other threads count too.
BENCHMARK_CAPTURE(TrialScene, plain, 0, 60)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TrialScene, shadows, 2, 60)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TrialScene, shadows_multisampled, 2, 30)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hb
