#include "tests/journeys/layout_checks.h"

#include <gtest/gtest.h>

#include "platform/render/bitmap.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/scroll_view.h"
#include "tests/journeys/hud_checks.h"
#include "tests/support/journey_driver.h"
#include "tests/support/screen_search.h"

namespace hb {

std::optional<Area> LettersBox(Text& label) {
    const Area area = Rect::Of(label.object)->LocalArea();
    const Vec2 size = label.Lines().Size();
    const Vec2 min = area.min + (area.Size() - size) * label.align.fraction;
    return Canvas::ScreenAreaOf(*label.object, {min, min + size});
}

bool RunsOut(const Area& inner, const Area& outer, glm::bvec2 axes) {
    for (int axis = 0; axis < 2; ++axis) {
        if (!axes[axis]) continue;
        if (inner.min[axis] < outer.min[axis] - kSlack || inner.max[axis] > outer.max[axis] + kSlack) return true;
    }
    return false;
}

namespace {

std::string Describe(const SceneObject& element, const Area& box) {
    return element.Path() + " at " + std::to_string(int(box.min.x)) + "," + std::to_string(int(box.min.y)) + "-" +
           std::to_string(int(box.max.x)) + "," + std::to_string(int(box.max.y));
}

std::string Describe(Text& label, const Area& box) {
    return "\"" + label.PlainText() + "\" (" + Describe(*label.object, box) + ")";
}

/// A scrolling list is cut along the way it scrolls by design, by its mask or the screen; across it, it must not be.
/// `within` is the mask, or none for the screen.
glm::bvec2 ClippedAxes(SceneObject& element, const SceneObject* within) {
    glm::bvec2 axes{true, true};
    for (Ref<SceneObject> above = &element; above && (!within || above->IsWithin(within)); above = above->Parent()) {
        if (const Ref<ScrollView> view = above->GetComponent<ScrollView>()) {
            axes = {axes.x && !view->horizontal, axes.y && !view->vertical};
        }
    }
    return axes;
}

/// Whether a box on the screen runs past the screen or past a mask that holds its element.
void CheckCuts(SceneObject& element, const Area& box, const std::string& what, std::vector<std::string>& faults) {
    if (RunsOut(box, {{}, Screen::Size()}, ClippedAxes(element, nullptr)))
        faults.push_back("cut by the screen: " + what);
    for (Ref<SceneObject> above = element.Parent(); above; above = above->Parent()) {
        const Ref<Mask> mask = above->GetComponent<Mask>();
        if (!mask) continue;
        const std::optional<Area> window = Canvas::ScreenAreaOf(*above, mask->Window());
        if (window && RunsOut(box, *window, ClippedAxes(element, above.Get()))) {
            faults.push_back("cut by " + above->name + ": " + what);
        }
    }
}

/// The shown buttons in view, but for those that cover the whole screen to catch the taps beside a window.
std::vector<Ref<SceneObject>> ButtonsInView(const InView& inView) {
    std::vector<Ref<SceneObject>> buttons;
    for (const Ref<Button>& button : Scenes::FindComponents<Button>()) {
        SceneObject& element = *button->object;
        if (button->IsEnabled() && IsShown(element) && inView(element)) buttons.emplace_back(button->object);
    }
    return buttons;
}

/// How much the canvas groups above an element fade it.
float FadeOf(SceneObject& element) {
    float alpha = 1;
    for (Ref<SceneObject> above = &element; above; above = above->Parent()) {
        if (const Ref<CanvasGroup> group = above->GetComponent<CanvasGroup>()) alpha *= group->alpha;
    }
    return alpha;
}

}  // namespace

void ExpectLabelsLegible(JourneyDriver& journey, const std::string& name, const InView& inView) {
    // The ratio asked of text on the web, and the height in pixels of a caption's letters on the narrowest phone.
    constexpr float kReadable = 4.5F;
    constexpr float kOutline = 0.05F;
    constexpr float kLeastPixels = 16;
    std::vector<std::pair<Ref<Text>, Area>> labels;
    for (const Ref<Text>& label : ShownLabels()) {
        if (!label->IsEnabled() || !inView(*label->object)) continue;
        if (const std::optional<Area> ink = InkOnScreen(*label)) labels.emplace_back(label, *ink);
    }
    if (labels.empty()) return;
    for (const auto& [label, ink] : labels) label->SetEnabled(false);
    const Bitmap under = journey.Screenshot(name + "-under-the-labels");
    for (const auto& [label, ink] : labels) label->SetEnabled(true);
    for (const auto& [label, ink] : labels) {
        // What the player sees: the letters and their outline, faded with what holds them, over what lies under.
        const Color behind = MeanColour(under, ink);
        const float fade = FadeOf(*label->object);
        const auto seen = [&](Color colour) {
            const float alpha = colour.a * fade;
            return colour * alpha + behind * (1 - alpha);
        };
        // An outline makes letters stand out, not grow: every label is as tall as a caption, outlined or not.
        const float pixelsPerUnit =
            Canvas::ScreenAreaOf(*label->object, Rect::Of(label->object)->LocalArea())->Size().x /
            Rect::Of(label->object)->Size().x;
        const float pixels = label->Lines().format.size * pixelsPerUnit;
        EXPECT_GE(pixels, kLeastPixels) << name << ": \"" << label->PlainText() << "\" is too small to read, " << pixels
                                        << " pixels tall";
        const Color letters = seen(label->color);
        if (label->outline >= kOutline && Contrast(letters, seen(label->outlineColor)) >= kReadable) continue;
        const float contrast = Contrast(letters, behind);
        EXPECT_GE(contrast, kReadable) << name << ": \"" << label->PlainText() << "\" in #" << letters.ToHex()
                                       << " reads " << contrast << " : 1 on #" << behind.ToHex();
    }
}

std::vector<std::string> LayoutFaults(const InView& inView) {
    std::vector<std::string> faults;
    std::vector<std::pair<Ref<Text>, Area>> placed;
    for (const Ref<Text>& label : ShownLabels()) {
        if (!inView(*label->object)) continue;
        const std::optional<Area> box = LettersBox(*label);
        if (!box) continue;
        CheckCuts(*label->object, *box, Describe(*label, *box), faults);
        placed.emplace_back(label, *box);
    }
    for (const Ref<SceneObject>& button : ButtonsInView(inView)) {
        const std::optional<Area> box = Canvas::ScreenAreaOf(*button, Rect::Of(button)->LocalArea());
        if (!box || (box->min.x <= 0 && box->min.y <= 0 && glm::all(glm::greaterThanEqual(box->max, Screen::Size())))) {
            continue;
        }
        CheckCuts(*button, *box, "button " + Describe(*button, *box), faults);
    }
    for (size_t i = 0; i < placed.size(); ++i) {
        for (size_t j = i + 1; j < placed.size(); ++j) {
            const auto& [a, boxA] = placed[i];
            const auto& [b, boxB] = placed[j];
            const Vec2 overlap = glm::min(boxA.max, boxB.max) - glm::max(boxA.min, boxB.min);
            if (overlap.x <= kSlack || overlap.y <= kSlack) continue;
            faults.push_back("overlap: " + Describe(*a, boxA) + " and " + Describe(*b, boxB));
        }
    }
    return faults;
}

}  // namespace hb
