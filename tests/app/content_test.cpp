#include <gtest/gtest.h>

#include "app/component_types.h"
#include "platform/application.h"
#include "platform/audio/audio_clip.h"
#include "platform/io/build_info.h"
#include "platform/io/content.h"
#include "platform/io/records.h"
#include "platform/navigation/nav_layout.h"
#include "platform/render/animation/animation_clip.h"
#include "platform/render/gl/program.h"
#include "platform/render/material.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"
#include "platform/ui/sprite.h"
#include "platform/utility_ai/decision_graph.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"

namespace hb {
namespace {

struct Kind {
    std::string_view extension;
    /// Takes the resource path, and throws on a mistake.
    std::function<void(const std::string&)> load;
};

/// Objects are built with every field and reference resolved, but none of their components runs.
const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = {
        {Template::kExtension, [](const auto& path) { Template::Load(path).InstantiateInactive()->Destroy(); }},
        {Scenes::kExtension, [](const auto& path) { Scenes::Check(path.substr(Scenes::kFolder.size())); }},
        {AudioClip::kExtension, [](const auto& path) { AudioClip::Load(path); }},
        {NavLayout::kExtension, [](const auto& path) { NavLayout::Load(path); }},
        {utility::DecisionGraph::kExtension, [](const auto& path) { utility::DecisionGraph::Load(path); }},
        {".material.json", [](const auto& path) { ReadStrict<MaterialPtr>(path); }},
        {".clips.json", [](const auto& path) { ReadStrict<ClipSet>(path); }},
        {".svg", [](const auto& path) { ReadStrict<const Sprite*>(path); }},
        {".glsl", [](const auto& path) { const gl::Program program(std::filesystem::path(path).filename(), ""); }},
        // Compiled with the shaders that include them.
        {".glsli", [](const auto& /*path*/) {}},
        // Settings such as the theme, whose entries are checked where they are used.
        {".json", [](const auto& path) { Content::ReadJson(path, ".json"); }},
    };
    return kinds;
}

TEST(Content, EveryFileLoads) {
    const Application application({.offscreen = true});
    RegisterComponentTypes();
    const LogCapture log;

    const std::filesystem::path root = std::filesystem::path(BuildInfo::kSourceFolder) / "content";
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const std::string file = entry.path().lexically_relative(root);
        const std::size_t dot = std::min(file.find('.'), file.size());
        const auto kind = std::ranges::find(Kinds(), std::string_view(file).substr(dot), &Kind::extension);
        if (kind == Kinds().end()) {
            ADD_FAILURE() << file << ": no loader is listed for this kind of file";
            continue;
        }
        try {
            kind->load(file.substr(0, dot));
        } catch (const std::exception& error) {
            ADD_FAILURE() << file << ": " << error.what();
        }
        // Lets the objects go, so that no file's references are met by another file's objects.
        RunFrames();
        ++checked;
    }
    EXPECT_GT(checked, 0);
    EXPECT_EQ(log.errors, std::vector<std::string>());
}

}  // namespace
}  // namespace hb
