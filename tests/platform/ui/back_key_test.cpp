/*
 * Sends back key presses to the BackKeys scene through a JourneyDriver and checks which page, or
 * which part of a page, gives way. The first test runs a table of presses over several pages; the
 * second follows the StepInto history of one page. Presses build on what earlier ones left shown,
 * so their order is part of the expectation and rows cannot be moved or dropped alone.
 */
#include "platform/ui/back_key.h"

#include <gmock/gmock.h>

#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"
#include "platform/ui/widgets/button.h"
#include "tests/support/journey_driver.h"

namespace hb {
namespace {

// The paths begin at a parent because hidden pages must be found too, and Scenes::Find does not
// find a hidden object by its bare name. Shown keeps this order, so the expected lists must as
// well.
const std::vector<std::string> kPages = {"Ring/Home", "Pages/Options", "Pages/Box", "Front/Faded", "Front/Holder"};

std::vector<std::string> Shown() {
    std::vector<std::string> shown;
    for (const std::string& path : kPages) {
        if (Scenes::Find(path)->IsActive()) shown.push_back(path);
    }
    return shown;
}

TEST(Journey, BackKeyClosesTheFrontmostShownPage) {
    JourneyDriver journey;
    Scenes::LoadNow("BackKeys");
    journey.Step();
    journey.Screenshot("back-keys");
    const auto show = [](const std::string& path, bool shown) { Scenes::Find(path)->SetActive(shown); };

    // Each row arranges the pages, presses the back key once, and names what is still shown.
    struct Press {
        const char* what;
        std::function<void()> arrange;
        std::vector<std::string> shownAfter;
    };
    const std::vector<Press> presses = {
        {"a later sibling is drawn over the window, and a wholly faded page is not shown",
         [] {},
         {"Ring/Home", "Pages/Options", "Front/Faded"}},
        {"a window closes by its own close button", [] {}, {"Ring/Home", "Front/Faded"}},
        {"then the page in the world, behind the overlays", [] {}, {"Front/Faded"}},
        {"with nothing else shown the key does nothing", [] {}, {"Front/Faded"}},
        {"a canvas of a higher order is in front",
         [&] {
             show("Pages/Options", true);
             // In the earlier rows this page was passed over as wholly faded; at 0.5 it counts as
             // shown and, being in front, takes the key before Options.
             Scenes::Find("Front/Faded")->GetComponent<CanvasGroup>()->alpha = 0.5F;
         },
         {"Pages/Options"}},
        {"a page without an action holds the key",
         [&] { show("Front/Holder", true); },
         {"Pages/Options", "Front/Holder"}},
        {"a close button that a finger could not press does nothing",
         [&] {
             show("Front/Holder", false);
             // The group blocks the page's close button, and the key closes the page by that
             // button, so it stays.
             Scenes::Find("Pages/Options")->AddComponent<CanvasGroup>()->interactable = false;
         },
         {"Pages/Options"}},
    };
    for (const Press& press : presses) {
        press.arrange();
        journey.Step();
        journey.PressKey(Key::Back);
        EXPECT_EQ(Shown(), press.shownAfter) << press.what;
    }
}

TEST(Journey, BackKeyStepsBackOutOfThePartsOfAPageOneAtATime) {
    JourneyDriver journey;
    Scenes::LoadNow("BackKeys");
    Scenes::Find("Pages/Box")->SetActive(false);
    journey.Step();
    const Ref<BackKey> options = Scenes::Find("Pages/Options")->GetComponent<BackKey>();
    const auto part = [](const char* name) { return Scenes::Find(std::string("Options/Panel/Content/") + name); };
    const Ref<SceneObject> list = part("List");
    ASSERT_EQ(BackKey::Frontmost(), options);
    const auto shownParts = [&] {
        std::vector<std::string> shown;
        for (const Ref<SceneObject>& each : list->Parent()->Children()) {
            if (each->IsActiveInHierarchy()) shown.push_back(each->name);
        }
        return shown;
    };

    // The two steps from List to Detail are undone one a press: first back to Player, then to
    // List. With none left, the third press closes the page.
    options->StepInto(list, part("Player"));
    options->StepInto(part("Player"), part("Detail"));
    for (const std::string expected : {"Player", "List"}) {
        journey.PressKey(Key::Back);
        EXPECT_EQ(shownParts(), std::vector<std::string>{expected});
    }
    journey.PressKey(Key::Back);
    EXPECT_FALSE(options->object->IsActive()) << "at the outermost part the key closes the page";

    // Put away, a page forgets the way back: shown again, it closes on the key, whatever part it shows.
    options->object->SetActive(true);
    options->StepInto(list, part("Player"));
    // The button closes the page with one step not yet undone. Were that step remembered, the key
    // press below would bring back List and leave the page open.
    journey.Tap("Options/Panel/Close");
    options->object->SetActive(true);
    journey.Step();
    journey.PressKey(Key::Back);
    EXPECT_FALSE(options->object->IsActive());
}

}  // namespace
}  // namespace hb
