// The readers of our own content: scenes, with the templates that their objects are made from ("template", "with",
// "overrides"), and every component's fields; model recipes; sound recipes. A mistake in a file must be reported as
// a content error that names the file, never crash the game, and a sound that is read must be made.
//
// The first byte picks the reader; the rest is the file. HULLBREAK_FUZZ_SEEDS=<folder> writes the seeds and stops.
#include <cstdlib>
#include <fstream>

#include "app/component_types.h"
#include "platform/audio/sound_recipe.h"
#include "platform/audio/synthesiser.h"
#include "platform/install.h"
#include "platform/io/content.h"
#include "platform/io/records.h"
#include "platform/render/model/mesh.h"
#include "platform/scene/tree_builder.h"
#include "platform/scene/tree_expander.h"
#include "tests/fuzz/require.h"
#include "tests/support/test_environment.h"

namespace hb {
namespace {

constexpr std::string_view kSceneFile = "Fuzz/Input";
constexpr float kLongestSound = 600;
constexpr float kLongestSynthesised = 5;

template <class Read>
void Refusing(Read read) {
    try {
        read();
    } catch (const ContentError& error) {
        Require(std::string_view(error.what()).find(kSceneFile) != std::string_view::npos,
                "a mistake in a scene names its file");
    } catch (const JsonError&) {
    }
}

void Scene(std::string_view text) {
    Refusing([&] {
        const Json roots = ExpandSceneFile(kSceneFile, Json::Parse(text));
        const TreeBuilder builder(roots.AsArray(), nullptr);
        builder.Discard();
    });
}

void Model(std::string_view text) {
    try {
        std::ignore = ReadStrict<MeshPtr>(Json::Parse(text));
    } catch (const JsonError&) {
    }
}

void Sound(std::string_view text) {
    SoundRecipe recipe;
    try {
        recipe = ReadStrict<SoundRecipe>(Json::Parse(text));
    } catch (const JsonError&) {
        return;
    }
    Require(recipe.length <= kLongestSound, "a sound that is read lasts at most ten minutes");
    // A long one takes longer to make than a run may.
    if (recipe.length > kLongestSynthesised) return;
    const std::vector<int16_t> samples = Synthesise(recipe);
    Require(samples.size() % 2 == 0, "a sound has a left and a right sample for each moment");
}

constexpr Reader kReaders[] = {Scene, Model, Sound};

void WriteSeeds(const std::filesystem::path& folder) {
    WriteSeed(
        folder, "scene", 0,
        R"({"objects": [{"name": "Arena", "NavMeshSurface": {"layout": "Test/Yards"}},)"
        R"( {"template": "Arenas/Parts/Home", "with": {"team": "B"}},)"
        R"( {"template": "Interactables/Wall", "position": [0, 0, 10], "overrides": {"Wall": {"active": false}}},)"
        R"( {"name": "Label", "children": [{"name": "Text", "Text": {"text": "Hi", "size": 30}}]}]})");
    WriteSeed(folder, "model", 1,
              R"([{"shape": "box", "size": [4, 2, 6], "bevel": 0.3, "color": "#3d4470"},)"
              R"( {"shape": "cylinder", "radius": 1, "height": 3, "sides": 12, "at": [0, 2, 0]},)"
              R"( {"shape": "disc", "radius": 2, "sides": 8, "repeat": {"count": 3, "step": [3, 0, 0]}}])");
    WriteSeed(folder, "sound", 2, Content::Read("Sounds/Interface/Notify", ".sound.json"));
    WriteSeed(folder, "sound-voices", 2, Content::Read("Sounds/Combat/Whoosh", ".sound.json"));
}

}  // namespace
}  // namespace hb

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    hb::PrepareTestEnvironment();
    hb::Log::SetTerminalLevel(hb::LogLevel::Error);
    hb::InstallPlatform();
    hb::RegisterComponentTypes();
    hb::WriteSeedsIfAsked(hb::WriteSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    hb::ToReaderPickedByFirstByte(hb::kReaders, data, size);
    return 0;
}
