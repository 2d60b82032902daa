/*
 * Loads scenes and templates from content files and checks what comes out: filled fields, resolved
 * references, wired actions, replaced scenes and the wording of errors. Lamp is the component the
 * files refer to, so SetUp registers it before each test. A load asked for with Scenes::Load does
 * its work while frames run, whereas LoadNow has its scene in place on return.
 */
#include "platform/io/content.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>

#include "platform/scene/bindings.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/scenes.h"
#include "tests/support/frames.h"

namespace hb {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class Lamp : public Component {
public:
    static inline int destroyed = 0;

    std::uint8_t watts = 0;
    std::string label;
    Ref<SceneObject> bulb;
    Ref<Lamp> twin;
    Event<int> onSwitch;
    int twinWattsAtCreation = 0;

    void Describe(Bindings& bind) override {
        HB_FIELDS(bind, watts, label, bulb, twin, onSwitch);
        HB_ACTIONS(bind, Dim);
    }
    // Reads through the reference during creation, which gives the expected 60 only if the twin is
    // linked and its own fields are filled in before OnCreate runs.
    void OnCreate() override { twinWattsAtCreation = twin ? twin->watts : 0; }
    void OnDestroy() override { ++destroyed; }
    void Dim(std::uint8_t value) { watts = value; }
};

class SceneContent : public testing::Test {
    void SetUp() override { ComponentRegistry::Add<Lamp>(); }
};

TEST_F(SceneContent, NestingOverridesReferencesAndActionsAreWorkedIn) {
    Scenes::LoadNow("TestHouse");
    const Ref<Lamp> wall = Scenes::Find("Switch")->GetComponent<Lamp>();
    const Ref<Lamp> porch = wall->twin;
    EXPECT_EQ(wall->twinWattsAtCreation, 60);
    EXPECT_EQ(porch->label, "Porch lamp, $40");
    EXPECT_EQ(porch->bulb->Position(), Vec3(0, 5, 0));
    EXPECT_EQ(Scenes::Find("Shade/Bulb/Moth")->Layer(), 3);

    wall->onSwitch.Raise(9);
    // The porch gets 5 although 9 was raised, so its listener does not pass on the event's value.
    EXPECT_EQ(porch->watts, 5);
    EXPECT_EQ(wall->watts, 9);
    EXPECT_FALSE(Scenes::Find("Moth"));
    EXPECT_EQ(Template::Load("Test/Lamp").Instantiate()->GetComponent<Lamp>()->label, "Hall lamp, $40");
}

TEST_F(SceneContent, ASingleLoadReplacesEverythingButWhatIsKept) {
    std::vector<std::string> notices;
    Scenes::loaded.Add([&](const std::string& name, LoadMode) { notices.push_back(name); });
    Scenes::LoadNow("TestField");
    Scenes::LoadNow("TestHouse", LoadMode::Additive);
    const Ref<SceneObject> field = Scenes::Find("Field");
    Scenes::Find("Porch")->KeepAcrossLoads();

    const Task<> missing = Scenes::Load("Nowhere");
    RunFrames();
    EXPECT_THROW(missing.Result(), ContentError);
    // A load that fails must leave the present scenes alone.
    EXPECT_TRUE(field);

    Scenes::Load("TestField");
    RunFrames();
    // The reference is to the Field of the first load; loading the same scene again does not
    // revive it.
    EXPECT_FALSE(field);
    EXPECT_FALSE(Scenes::IsLoaded("TestHouse"));
    EXPECT_TRUE(Scenes::Find("Porch"));
    EXPECT_EQ(Lamp::destroyed, 1);
    EXPECT_THAT(notices, testing::ElementsAre("TestField", "TestHouse", "TestField"));
}

TEST_F(SceneContent, AMistakeNamesItsFileObjectAndFieldAndLeavesNothingBehind) {
    const std::filesystem::path folder = testing::TempDir() + fmt::format("hullbreak-content-{}", getpid());
    std::filesystem::create_directories(folder);
    Content::AddRoot(folder);
    // Each entry is spliced into a child named Culprit and saved as Broken plus its index. The
    // last entry names Broken11, its own file at index 11, so an entry added before it shifts that
    // number.
    const std::pair<const char*, const char*> cases[] = {
        {R"("Lamp": {"watt": 1})", "\"Lamp.watt\": there is no such field"},
        {R"("Lamp": {"watts": 999})", "\"Lamp.watts\""},
        {R"("Lamp": {"bulb": "Nope"})", "\"Lamp.bulb\": there is no object"},
        {R"("Lamp": {"twin": ".."})", "has no Lamp"},
        {R"("Lamp": {"onSwitch": "Lamp.Blow"})", "no action \"Lamp.Blow\""},
        {R"("Lump": {})", "\"Lump\": there is no such component"},
        {R"("position": [1, 2])", "\"position\""},
        {R"("postion": 0)", "\"postion\""},
        {R"("template": "Test/Nope")", "no template"},
        {R"("template": "Test/Lamp", "with": {"volts": 1})", "\"with.volts\""},
        {R"("template": "Test/Lamp", "overrides": {"Shade/Nope": {}})", "\"overrides\""},
        {R"("template": "Broken11")", "contains itself"},
    };
    for (int index = 0; const auto& [entry, message] : cases) {
        const std::string name = fmt::format("Broken{}", index++);
        // The stream is a temporary, so the file is closed and complete before the next statement
        // loads it.
        std::ofstream(folder / (name + ".object.json")) << R"({"children": [{"name": "Culprit", )" << entry << "}]}";
        EXPECT_THAT([&] { Template::Load(name).Instantiate(); },
                    testing::ThrowsMessage<ContentError>(
                        AllOf(HasSubstr(name + ".object.json"), HasSubstr("Culprit"), HasSubstr(message))));
    }
    // Destroyed objects go at the end of a frame, so one must pass before looking for leftovers.
    RunFrames();
    EXPECT_TRUE(Scenes::Roots().empty());
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace hb
