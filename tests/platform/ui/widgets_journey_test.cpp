/*
 * Drives whole pages as a player would, with taps, drags, keys and typing, and checks what the
 * widgets did and what was drawn. WidgetJourney loads a scene, fills its list and lets button
 * listeners write to one record, which TakeEvents empties so that the next expectation starts
 * afresh. Targets are found by object path or visible text once a frame has laid the page out.
 * Checks of the drawn picture compare screenshots taken with and without the thing in question, or
 * read single pixels.
 */
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "platform/async/clock.h"
#include "platform/input/input.h"
#include "platform/io/content.h"
#include "platform/render/camera.h"
#include "platform/render/camera_filter.h"
#include "platform/render/rendering.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"
#include "platform/text/utf8.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/paint/atlas.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/input_field.h"
#include "platform/ui/widgets/scroll_view.h"
#include "platform/ui/widgets/slider.h"
#include "platform/ui/widgets/toggle.h"
#include "tests/support/journey_driver.h"
#include "tests/support/screen_search.h"

namespace hb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

template <class T>
Ref<T> On(std::string_view path) {
    return Scenes::Find(path)->GetComponent<T>();
}

/// A scene with a list of thirty tappable rows, and a record of what the buttons did.
struct WidgetJourney : JourneyDriver {
    // The scene must hold a ScrollView "List" and a Button "Battle", since both are used straight
    // away. The listeners keep a pointer to this object, so it has to stay where it was made.
    explicit WidgetJourney(const std::string& scene = "Widgets", const JourneyOptions& options = {})
        : JourneyDriver(options) {
        Scenes::LoadNow(scene);
        list = On<ScrollView>("List");
        for (int rank = 1; rank <= 30; ++rank) {
            const Ref<SceneObject> row = Template::Load("UI/ListRow").Instantiate(list->content->object);
            row->name = fmt::format("Row{}", rank);
            row->Find("Text")->GetComponent<Text>()->text = fmt::format("Commander {}", rank);
            row->Find("Detail")->GetComponent<Text>()->text = ToGrouped(9000 - 217 * rank);
            // The name is copied into the listener, which therefore records the right row whatever
            // becomes of the local handle.
            row->AddComponent<Button>()->onClick.Add([this, name = row->name] { events.push_back(name); });
        }
        On<Button>("Battle")->onPress.Add([this] { events.emplace_back("press"); });
        On<Button>("Battle")->onRelease.Add([this] { events.emplace_back("release"); });
        On<Button>("Battle")->onClick.Add([this] { events.emplace_back("click"); });
        // Runs a frame with the new rows in place before a test asks where anything is.
        Step();
    }

    // Hands the record over and leaves it empty, so an event is seen by one expectation and not
    // again by the next.
    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

    Ref<ScrollView> list;
    std::vector<std::string> events;
};

TEST(Journey, Buttons) {
    WidgetJourney journey;
    journey.Screenshot("widgets-page");
    EXPECT_LE(Rendering::Stats().drawCalls, 2);
    EXPECT_THAT(journey.TruncatedTexts(), IsEmpty());

    journey.TapText("BATTLE");
    EXPECT_THAT(journey.TakeEvents(), ElementsAre("press", "release", "click"));
    EXPECT_EQ(EventSystem::SelectedObject(), Scenes::Find("Battle"));

    journey.Drag(journey.PositionOf("Battle"), journey.PositionOf("Hint"));
    EXPECT_THAT(journey.TakeEvents(), ElementsAre("press", "release")) << "lifting elsewhere is no click";
    // Start and end both lie on the button. The distance travelled is what turns the press into a
    // drag and costs it the click.
    journey.Drag(journey.PositionOf("Battle", {0.2f, 0.5f}), journey.PositionOf("Battle", {0.8f, 0.5f}));
    EXPECT_THAT(journey.TakeEvents(), ElementsAre("press", "release")) << "nor is a drag that ends where it began";

    // A group that is not interactable silences its buttons but still covers what lies behind: the
    // pointer counts as being over the interface.
    On<CanvasGroup>("Page")->interactable = false;
    journey.TapAt(journey.PositionOf("Battle"));
    EXPECT_THAT(journey.TakeEvents(), IsEmpty());
    EXPECT_TRUE(EventSystem::IsPointerOverInterface());
    On<CanvasGroup>("Page")->interactable = true;

    journey.Tap("Settings");
    journey.TapAt(journey.PositionOf("Battle"));
    EXPECT_THAT(journey.TakeEvents(), IsEmpty()) << "a window keeps touches from the page";
    EXPECT_FALSE(journey.SeesText("Master Volume")) << "and a tap outside closes it";

    // The button is destroyed inside its own press event. The release and the click that would
    // follow must find it gone and be dropped, without anything being called on it.
    On<Button>("Battle")->onPress.Add([] { Scenes::Find("Battle")->Destroy(); });
    journey.TapText("BATTLE");
    EXPECT_THAT(journey.TakeEvents(), ElementsAre("press"));
}

TEST(Journey, PressesHeldWhileTheScreenChangesReachNothing) {
    WidgetJourney journey;
    const Vec2 battle = journey.PositionOf("Battle");

    // The change comes in a frame that is slow to draw: the hold runs from the frame after it, not from the call.
    EventSystem::HoldPresses();
    Clock::Advance(EventSystem::kSettleSeconds * 2000);
    journey.TapAt(battle);
    // Half the settling time has passed since the first tap, so the second still falls within the
    // hold.
    journey.Wait(EventSystem::kSettleSeconds / 2);
    journey.TapAt(battle);
    EXPECT_THAT(journey.TakeEvents(), IsEmpty());
    EXPECT_FALSE(EventSystem::TakesPresses());

    // A finger that landed while presses were held is no press, however late it lifts; it rests only once lifted,
    // and what reads touches itself is told to let it go by.
    const auto heldBack = [] {
        return std::ranges::any_of(Input::Touches(), [](const Touch& touch) { return EventSystem::HeldBack(touch); });
    };
    journey.Press(battle);
    // Longer than both waits together, but the finger is down all the while, so neither makes its
    // touch count.
    journey.Wait(EventSystem::kSettleSeconds + EventSystem::kRestSeconds);
    EXPECT_TRUE(heldBack());
    journey.Release();
    // Too short for a rest, so this tap is swallowed as well, and the rest has to begin again
    // after it. That is why a whole kRestSeconds is waited next.
    journey.Wait(EventSystem::kRestSeconds / 2);
    journey.TapAt(battle);
    EXPECT_THAT(journey.TakeEvents(), IsEmpty());

    journey.Wait(EventSystem::kRestSeconds);
    EXPECT_TRUE(EventSystem::TakesPresses());
    journey.Press(battle);
    EXPECT_FALSE(heldBack());
    journey.Release();
    EXPECT_THAT(journey.TakeEvents(), ElementsAre("press", "release", "click"));

    // A burst of taps that goes on past the hold was aimed at what was there, be it hurried or not: the first tap
    // after a rest counts.
    for (const float pause : {0.2F, 0.45F}) {
        EventSystem::HoldPresses();
        for (int tap = 0; tap < 8; ++tap) {
            journey.TapAt(battle);
            journey.Wait(pause);
        }
        EXPECT_THAT(journey.TakeEvents(), IsEmpty()) << "pauses of " << pause << " s";
        journey.Wait(EventSystem::kRestSeconds);
        journey.TapAt(battle);
        EXPECT_THAT(journey.TakeEvents(), ElementsAre("press", "release", "click")) << "pauses of " << pause << " s";
    }
}

TEST(Journey, Scrolling) {
    WidgetJourney journey;
    // The position is 1 at the top of the list and falls as one scrolls down.
    EXPECT_FLOAT_EQ(journey.list->VerticalNormalizedPosition(), 1);
    EXPECT_FALSE(journey.SeesText("Commander 9"));
    // The hint lies where the list's content runs on below its mask. A row that took touches by
    // its rect alone would record a click here.
    journey.TapAt(journey.PositionOf("Hint"));
    EXPECT_THAT(journey.TakeEvents(), IsEmpty()) << "rows outside the mask take no touches";

    // Dragging upwards moves the content up and so lowers the position. After the lift it must
    // fall by a further 0.03 without a finger.
    journey.Drag(journey.PositionOf("List", {0.5f, 0.2f}), journey.PositionOf("List", {0.5f, 0.7f}));
    const float atRelease = journey.list->VerticalNormalizedPosition();
    journey.Wait(0.2f);
    EXPECT_LT(journey.list->VerticalNormalizedPosition(), atRelease - 0.03f) << "it glides on";
    // The touch that stops a gliding list is used up by that, although it lands on a row.
    journey.TapAt(journey.PositionOf("List"));
    EXPECT_FALSE(journey.list->IsMoving());
    EXPECT_THAT(journey.TakeEvents(), IsEmpty()) << "neither dragging nor catching the list clicks a row";

    journey.ScrollTo("Row30");
    journey.TapText("Commander 30");
    EXPECT_THAT(journey.TakeEvents(), ElementsAre("Row30"));

    journey.list->SetVerticalNormalizedPosition(1);
    // From the top, dragging down pulls the content past its end, so the position goes above 1
    // until the spring brings it back.
    journey.Drag(journey.PositionOf("List", {0.5f, 0.8f}), journey.PositionOf("List", {0.5f, 0.2f}));
    EXPECT_GT(journey.list->VerticalNormalizedPosition(), 1.01f);
    journey.Wait(1);
    EXPECT_FLOAT_EQ(journey.list->VerticalNormalizedPosition(), 1) << "it springs back from past its end";
}

TEST(Journey, Form) {
    WidgetJourney journey;
    journey.Tap("Settings");

    // The drag ends far above the track, at three times its height. The value still follows the
    // finger's x alone.
    journey.Drag(journey.PositionOf("Volume/Travel/Handle"), journey.PositionOf("Volume/Travel", {0.75f, 3}));
    EXPECT_NEAR(On<Slider>("Volume")->Value(), 0.75f, 0.01f);
    journey.TapText("Show damage numbers");
    EXPECT_TRUE(On<Toggle>("Toggle")->IsOn());

    journey.TapText("Your name");
    // The field keeps the first twelve characters, "Zoé <b>Steel", and Backspace then takes the
    // last one. Home and two steps right put the caret behind "Zo", where Delete removes the é as
    // one character although it is two bytes in UTF-8.
    journey.Type("Zoé <b>Steel and more");
    journey.PressKey(Key::Backspace);
    journey.PressKey(Key::Home);
    for (const Key key : {Key::Right, Key::Right, Key::Delete}) journey.PressKey(key);
    journey.Type("ë");
    EXPECT_EQ(On<InputField>("Name")->GetText(), "Zoë <b>Stee");
    EXPECT_TRUE(journey.SeesText("Zoë <b>Stee")) << "typed tags are not markup";

    journey.PressKey(Key::Tab);
    journey.Type("secret");
    EXPECT_EQ(On<InputField>("Password")->GetText(), "secret");
    EXPECT_FALSE(journey.SeesText("secret"));

    journey.Tap("Message");
    journey.Type("Great game!");
    journey.PressKey(Key::Enter);
    journey.Type(
        "Please add a map with more bridges, and a tank that can jump right over the walls and gates of a base.");
    // The typed lines are wider than the field, so they must have been wrapped to stay below its
    // width.
    EXPECT_LT(On<Text>("Message/Window/Text")->Lines().Size().x, Rect::Of(Scenes::Find("Message"))->Size().x);
    journey.Screenshot("widgets-window");
    journey.Tap("Options/Panel/Close");
    EXPECT_FALSE(InputField::Focused());

    // A field on a page shows no keyboard for the back key to put away: one press ends the editing and closes the
    // window, rather than leave it up for a tap aimed at what lies behind it.
    journey.Tap("Settings");
    // The handle is taken while the window is open, since the field is inactive once the back key
    // has closed it.
    const Ref<InputField> name = On<InputField>("Name");
    journey.Tap("Name");
    journey.Type("!");
    journey.PressKey(Key::Back);
    EXPECT_FALSE(InputField::Focused());
    EXPECT_FALSE(name->object->IsActiveInHierarchy());
    // Leaving by the back key keeps what was typed. The exclamation mark is the twelfth character
    // and so still fits.
    EXPECT_EQ(name->GetText(), "Zoë <b>Stee!");
}

TEST(Journey, KeyboardBarOnATallPhone) {
    WidgetJourney journey("Widgets", {.width = 540, .height = 1170});
    EXPECT_THAT(journey.TruncatedTexts(), IsEmpty());
    auto keyboard = Keyboard::Open();
    // Typing goes to the bar without a tap: opening the keyboard has already given it the focus.
    journey.Type("This line is far too long for the bar, so it has to slide along");
    EXPECT_EQ(keyboard->Status(), KeyboardStatus::Visible);
    journey.Screenshot("widgets-keyboard");
    journey.Tap("KeyboardBar/Bar/Done");
    EXPECT_TRUE(keyboard->IsDone());
    EXPECT_THAT(keyboard->GetText(), testing::EndsWith("slide along"));

    keyboard = Keyboard::Open("draft");
    // A touch on the bar itself must not end the typing. Otherwise no bar would be left to take
    // the back key, and the game would see it.
    journey.TapAt(journey.PositionOf("KeyboardBar/Bar", {0.5f, 0.1f}));
    bool gameSawBack = false;
    // The key press comes and goes inside PressKey, so it is watched for in each frame and
    // remembered, rather than asked for afterwards.
    journey.beforeFrame.Add([&] { gameSawBack |= Input::KeyPressed(Key::Back); });
    journey.PressKey(Key::Back);
    EXPECT_FALSE(gameSawBack) << "on the start page that would quit";
    EXPECT_EQ(keyboard->Status(), KeyboardStatus::Canceled);
    EXPECT_FALSE(journey.SeesText("draft"));

    // Whatever else ends the typing puts the bar away too, so that it never lies unused over the screen's bottom.
    const std::vector<std::pair<std::string, std::function<void()>>> endings = {
        {"a drag from outside",
         [&] { journey.Drag(journey.ScreenPoint(0.2f, 0.5f), journey.ScreenPoint(0.8f, 0.5f)); }},
        {"the app going to the background",
         [&] {
             // The frame in between lets the pause be noticed; without it the two calls would
             // cancel out before anything ran.
             FrameLoop::SetPaused(true);
             journey.Step();
             FrameLoop::SetPaused(false);
         }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        keyboard = Keyboard::Open("draft");
        journey.Step();
        end();
        journey.Step();
        EXPECT_EQ(keyboard->Status(), KeyboardStatus::Canceled);
        EXPECT_FALSE(InputField::Focused());
        EXPECT_FALSE(Scenes::Find("KeyboardBar"));
    }
}

/// How many pixels of a field's window its letters and caret colour.
int InkedPixels(JourneyDriver& journey, InputField& field) {
    // A pixel counts when one of its channels differs by more than this, so faint edges of letters
    // are left out.
    constexpr int kPlain = 48;
    Text& label = *field.label;
    SceneObject& window = *label.object->Parent();
    const Area area{*ScreenPositionOf(window, {0, 0}), *ScreenPositionOf(window, {1, 1})};
    const Bitmap with = journey.App().Screenshot();
    const Color color = std::exchange(label.color, kClear);
    const Bitmap without = journey.App().Screenshot();
    label.color = color;
    int inked = 0;
    for (int y = static_cast<int>(area.min.y); y < static_cast<int>(area.max.y); ++y) {
        for (int x = static_cast<int>(area.min.x); x < static_cast<int>(area.max.x); ++x) {
            // Areas count y from the bottom while the picture's rows run from the top, so y = 0
            // reads row height - 1.
            const Pixel& p = with.At(x, with.height - 1 - y);
            const Pixel& q = without.At(x, without.height - 1 - y);
            if (std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) > kPlain) ++inked;
        }
    }
    return inked;
}

TEST(Journey, FieldsShowTheTextAroundTheCaretAtAnyLength) {
    WidgetJourney journey("Widgets", {.width = 720, .height = 960});
    journey.Tap("Settings");
    // Far more than the caret alone: a few letters.
    constexpr int kLetters = 300;
    // The first two parts form one run of 65 characters without a space, which has no place to
    // wrap. The later ones bring spaces, then letters of two bytes, up to 190 characters in all.
    const std::vector<std::string> typed = {"Supercalifragilisticexpialidocious-tanks", "-rule-the-arena-every-day",
                                            " and then some more words to go on with", " été über naïve façade",
                                            " and yet more of them, past one hundred and fifty letters in all"};
    struct Case {
        std::string name;
        std::function<Ref<InputField>()> open;
        std::function<void()> close;
    };
    // Kept outside the cases because one lambda opens the keyboard and another cancels it.
    std::shared_ptr<Keyboard> keyboard;
    const std::vector<Case> cases = {
        {"a line",
         [&] {
             keyboard = Keyboard::Open();
             journey.Step();
             return InputField::Focused();
         },
         [&] { keyboard->Cancel(); }},
        {"a text area",
         [&] {
             journey.Tap("Message");
             return On<InputField>("Message");
         },
         [&] { InputField::Focused()->EndEdit(); }},
    };
    for (const Case& field : cases) {
        SCOPED_TRACE(field.name);
        const Ref<InputField> input = field.open();
        ASSERT_TRUE(input);
        for (const std::string& part : typed) {
            journey.Type(part);
            // Checked after each part, not just at the end, so a failure tells at which length the
            // text went missing.
            EXPECT_GT(InkedPixels(journey, *input), kLetters)
                << "nothing shows after " << CharacterCount(input->GetText()) << " characters";
        }
        // Takes the last word of the name: "a text area" is saved as "widgets-long-area".
        journey.Screenshot("widgets-long-" + field.name.substr(field.name.rfind(' ') + 1));
        // Brings the caret back to the start, so a view that had slid along to the end must slide
        // back.
        journey.PressKey(Key::Home);
        EXPECT_GT(InkedPixels(journey, *input), kLetters) << "the start of the text does not show";
        field.close();
        journey.Step();
    }
}

/// Where the caret of a focused field is drawn on the screen, from the bottom left: the pixels that it colours.
std::optional<Area> DrawnCaret(JourneyDriver& journey, InputField& field) {
    constexpr int kPlain = 48;
    Text& label = *field.label;
    const Bitmap with = journey.App().Screenshot();
    const Color color = std::exchange(label.color, kClear);
    const Bitmap without = journey.App().Screenshot();
    label.color = color;
    // Starts inside out, so the first pixel sets both corners. If none is found, min stays above
    // max, which is how the end of the function tells that no caret was drawn.
    Area drawn{Vec2(INFINITY), Vec2(-INFINITY)};
    for (int y = 0; y < with.height; ++y) {
        for (int x = 0; x < with.width; ++x) {
            const Pixel& p = with.At(x, with.height - 1 - y);
            const Pixel& q = without.At(x, without.height - 1 - y);
            if (std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) <= kPlain) continue;
            const Vec2 at(static_cast<float>(x), static_cast<float>(y));
            // A pixel covers a whole unit, hence the 1: a single pixel at (10, 20) gives a box
            // from (10, 20) to (11, 21).
            drawn = {glm::min(drawn.min, at), glm::max(drawn.max, at + 1.0F)};
        }
    }
    if (!(drawn.min.x <= drawn.max.x)) return std::nullopt;
    return drawn;
}

TEST(Journey, TheCaretOfAnEmptyFieldStandsBeforeItsPlaceholder) {
    WidgetJourney journey("Widgets", {.width = 540, .height = 960});
    journey.Tap("Settings");
    std::shared_ptr<Keyboard> keyboard;
    const std::vector<std::pair<std::string, std::function<Ref<InputField>()>>> fields = {
        {"a line",
         [&] {
             journey.TapText("Your name");
             return On<InputField>("Name");
         }},
        {"a text area",
         [&] {
             journey.Tap("Message");
             return On<InputField>("Message");
         }},
        {"the keyboard bar",
         [&] {
             keyboard = Keyboard::Open();
             journey.Step();
             return InputField::Focused();
         }},
    };
    for (const auto& [name, open] : fields) {
        SCOPED_TRACE(name);
        const Ref<InputField> field = open();
        ASSERT_TRUE(field);
        // A keystroke shows the caret, which blinks.
        journey.Type("a");
        journey.PressKey(Key::Backspace);
        ASSERT_TRUE(field->GetText().empty());
        ASSERT_TRUE(field->placeholder && field->placeholder->IsActiveInHierarchy());
        const std::optional<Area> caret = DrawnCaret(journey, *field);
        Text& placeholder = *field->placeholder->GetComponent<Text>();
        const Area room = Rect::Of(placeholder.object)->LocalArea();
        // Whatever room the text leaves is shared out by the alignment. In a room 200 wide, a text
        // of 80 with the fraction 0.5 begins at (200 - 80) * 0.5 = 60. One unit at that corner is
        // enough, as only its left edge on the screen is compared.
        const Vec2 from = room.min + (room.Size() - placeholder.Lines().Size()) * placeholder.align.fraction;
        const std::optional<Area> letters = Canvas::ScreenAreaOf(*placeholder.object, {from, from + Vec2(1)});
        ASSERT_TRUE(caret) << "no caret shows";
        ASSERT_TRUE(letters);
        EXPECT_LE(caret->max.x, letters->min.x) << "the caret, from " << caret->min.x << " to " << caret->max.x
                                                << ", is drawn over the placeholder, from " << letters->min.x;
        journey.Screenshot("widgets-empty-caret-" + name.substr(name.rfind(' ') + 1));
        // The keyboard stays null until the last case opens it. The fields of the window end their
        // editing through the focus instead, and the frame after that lets the change take effect
        // before the next field is opened.
        if (keyboard) keyboard->Cancel();
        if (InputField::Focused()) InputField::Focused()->EndEdit();
        journey.Step();
    }
}

TEST(Journey, WorldSpacePage) {
    WidgetJourney journey("WorldPage");
    journey.ScrollTo("Row12");
    journey.TapText("Commander 12");
    journey.TapText("BATTLE");
    EXPECT_THAT(journey.TakeEvents(), ElementsAre("Row12", "press", "release", "click"));

    journey.Wait(0.5f);
    const Bitmap picture = journey.Screenshot("widgets-world");
    const Vec2 face = journey.PositionOf("Battle", {0.92f, 0.4f});
    // Touch positions count from the bottom and picture rows from the top, so y is turned over. A
    // page whose drawing and touch areas had drifted apart would show another colour here.
    const Pixel drawn = picture.At(static_cast<int>(face.x), picture.height - static_cast<int>(face.y));
    EXPECT_GT(drawn.r, drawn.b + 100) << "the orange button is drawn where it is touched";
}

TEST(Journey, IconsOnATablet) {
    WidgetJourney journey("Widgets", {.width = 720, .height = 960});
    EXPECT_THAT(journey.TruncatedTexts(), IsEmpty());
    journey.TapText("Icons");
    const Ref<SceneObject> grid = Scenes::Find("Shelf/Content");
    for (const std::string& path : Content::List(".svg")) {
        if (!path.starts_with("Textures/Icons/")) continue;
        // The path serves as both the object's name and the picture to load, so each icon on the
        // shelf can be traced to its file.
        EXPECT_TRUE(SceneObject::Create(path, grid)->AddComponent<Image>()->LoadSprite(path));
    }
    journey.Step();
    journey.Screenshot("widgets-icons");
    // The same limit as for the plain page: the number of icons must not add draw calls.
    EXPECT_LE(Rendering::Stats().drawCalls, 2);
}

TEST(Journey, PicturesSurviveAFullAtlas) {
    JourneyDriver journey;
    Scenes::LoadNow("Pictures");
    journey.ScrollTo("Last");
    journey.Press(journey.PositionOf("Last"));
    journey.Wait(0.2f);
    const Bitmap before = journey.Screenshot("widgets-pictures");

    // Together 40 * 400 * 400 = 6.4 million pixels. Each gets a key of its own, made of the
    // journey's address and the counter, so none is answered with an earlier picture.
    constexpr int kMoreThanFit = 40;
    for (int i = 0; i < kMoreThanFit; ++i) {
        Atlas::Shared().Get({&journey, {i}}, [] { return Atlas::Picture{Bitmap(400, 400, {255, 0, 0, 255})}; });
    }
    const Bitmap after = journey.App().Screenshot();
    int largestChange = 0;
    for (std::size_t i = 0; i < after.pixels.size(); ++i) {
        // The filler is pure red and has no green. If it were drawn in place of one of the page's
        // pictures, the green channel would drop there.
        largestChange = std::max(largestChange, std::abs(after.pixels[i].g - before.pixels[i].g));
    }
    EXPECT_LE(largestChange, 3) << "only the rounding of filtered pixels may differ";
}

TEST(Journey, FiltersSwitchedFromAnOverlay) {
    JourneyDriver journey;
    Scenes::LoadNow("RenderShowcase");
    const Ref<SceneObject> overlay = Template::Load("Test/FilterBar").Instantiate();
    journey.Wait(1);
    journey.TapText("FIRE");
    journey.Wait(0.2f);
    // With time standing still the scene does not move between two screenshots, so a difference
    // comes from what was tapped.
    Time::SetScale(0);
    const Bitmap plain = journey.Screenshot("showcase");

    const auto toggles = overlay->GetComponentsInChildren<Toggle>();
    const auto filters = Camera::Main()->object->GetComponents<CameraFilter>();
    ASSERT_EQ(toggles.size(), filters.size());
    for (std::size_t i = 0; i < filters.size(); ++i) {
        // Toggles and filters are paired by their order, which is why their numbers must agree
        // before the loop starts.
        toggles[i]->onChange.Add(filters[i].Get(), &Component::SetEnabled);
        journey.Tap(toggles[i]->object);
        const Bitmap filtered = journey.Screenshot("showcase-" + filters[i]->TypeName());
        const auto upperHalf = static_cast<std::ptrdiff_t>(plain.pixels.size() / 2);
        // The rows begin at the top, so this compares the upper half of the picture. A change in
        // the lower half alone does not satisfy it.
        EXPECT_FALSE(std::equal(plain.pixels.begin(), plain.pixels.begin() + upperHalf, filtered.pixels.begin()));
        // Switches the filter off again, so each screenshot shows one filter and not the sum of
        // those before it.
        journey.Tap(toggles[i]->object);
    }
    // The scale is shared by all that runs in this process and has to be put back for the tests
    // that follow.
    Time::SetScale(1);
}

TEST(JourneyDriver, FailsOnCoveredTargetsAndLoggedErrors) {
    // Little patience, because the tap below is meant to fail and would otherwise be waited for
    // longer.
    WidgetJourney journey("Widgets", {.patienceSeconds = 0.2f});
    journey.Tap("Settings");
    EXPECT_THROW(journey.TapText("BATTLE"), JourneyFailure);

    journey.ExpectError("known");
    Log::Error("a known fault");
    Log::Error("a surprise");
    // The macro wants exactly one failure, and one that names the surprise. So it also shows that
    // the error announced by ExpectError was let through by a part of its text, and that logged
    // errors are reported at the next step.
    EXPECT_NONFATAL_FAILURE(journey.Step(), "a surprise");
}

}  // namespace
}  // namespace hb
