#include "tests/journeys/layout_checks.h"

#include <gtest/gtest.h>

#include "core/shell/canvas_hack.h"
#include "core/shell/canvas_manager.h"
#include "core/shell/message_manager.h"
#include "lounge/wealth/wealth_bar.h"
#include "platform/render/bitmap.h"
#include "platform/render/render_texture.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/ui/back_key.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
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

std::optional<Area> DrawnPartOnScreen(RawImage& image) {
    const auto texture = std::dynamic_pointer_cast<RenderTexture>(image.texture);
    if (!texture) return std::nullopt;
    const Bitmap picture = texture->ReadPixels();
    Area drawn{Vec2(INFINITY), Vec2(-INFINITY)};
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.pixels[static_cast<size_t>(y) * picture.width + x].a < 32) continue;
            // Rows run from the top; the screen's y from the bottom.
            const Vec2 at(static_cast<float>(x) / static_cast<float>(picture.width),
                          1 - static_cast<float>(y) / static_cast<float>(picture.height));
            drawn = {glm::min(drawn.min, at), glm::max(drawn.max, at)};
        }
    }
    if (!(drawn.min.x <= drawn.max.x)) return std::nullopt;
    const std::optional<Area> shown = Canvas::ScreenAreaOf(*image.object, Rect::Of(image.object)->LocalArea());
    if (!shown) return std::nullopt;
    return Area{shown->min + drawn.min * shown->Size(), shown->min + drawn.max * shown->Size()};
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

/// The shown controls of a kind in view, but for those that cover the whole screen to catch the taps beside a window.
template <class Control = Button>
std::vector<Ref<SceneObject>> ButtonsInView(const InView& inView) {
    std::vector<Ref<SceneObject>> buttons;
    for (const Ref<Control>& button : Scenes::FindComponents<Control>()) {
        SceneObject& element = *button->object;
        if (!button->IsEnabled() || !button->TakesPresses() || !IsShown(element) || !inView(element)) continue;
        const std::optional<Area> box = Canvas::ScreenAreaOf(element, Rect::Of(&element)->LocalArea());
        if (box && box->min.x <= 0 && box->min.y <= 0 && glm::all(glm::greaterThanEqual(box->max, Screen::Size())))
            continue;
        buttons.emplace_back(button->object);
    }
    return buttons;
}

/// The part of an element's area that the masks above it let show, up to its canvas, which draws on its own.
Area Unmasked(SceneObject& element, Area area) {
    const Ref<Canvas> canvas = element.GetComponentInParent<Canvas>();
    for (Ref<SceneObject> above = element.Parent(); above && (!canvas || above->IsWithin(canvas->object.Get()));
         above = above->Parent()) {
        const Ref<Mask> mask = above->GetComponent<Mask>();
        const std::optional<Area> window = mask ? Canvas::ScreenAreaOf(*above, mask->Window()) : std::nullopt;
        if (window) area = {glm::max(area.min, window->min), glm::min(area.max, window->max)};
    }
    return area;
}

float Shared(const Area& one, const Area& other) {
    const Vec2 shared = glm::max(glm::min(one.max, other.max) - glm::max(one.min, other.min), Vec2(0));
    return shared.x * shared.y;
}

/// Whether a label heads what lies under it: it is set as large as a heading, 40 units, and is no control's caption.
bool IsTitle(const Text& label) {
    constexpr float kTitleSize = 40;
    if (label.size < kTitleSize) return false;
    for (Ref<SceneObject> above = label.object; above; above = above->Parent()) {
        const Ref<Widget> control = above->GetComponent<Widget>();
        if (control && control->TakesPresses()) return false;
    }
    return true;
}

/// How much the canvas groups above an element fade it, up to its canvas.
float FadeOf(SceneObject& element) {
    const Ref<Canvas> canvas = element.GetComponentInParent<Canvas>();
    float alpha = 1;
    for (Ref<SceneObject> above = &element; above && (!canvas || above->IsWithin(canvas->object.Get()));
         above = above->Parent()) {
        if (const Ref<CanvasGroup> group = above->GetComponent<CanvasGroup>()) alpha *= group->alpha;
    }
    return alpha;
}

/// Whether a place lies across the edge of a panel: neither clear of it by `gap` up and down, nor within it `gap`
/// inside its edge all round.
bool AcrossTheFrame(const Area& place, const Area& panel, float gap) {
    const Area kept{place.min - Vec2(0, gap), place.max + Vec2(0, gap)};
    if (Shared(kept, panel) <= 0) return false;
    return !glm::all(glm::greaterThanEqual(place.min, panel.min + Vec2(gap))) ||
           !glm::all(glm::lessThanEqual(place.max, panel.max - Vec2(gap)));
}

}  // namespace

void ExpectLabelsLegible(JourneyDriver& journey, const std::string& name, const InView& inView) {
    // The ratio asked of text on the web, and the height in pixels of a caption's letters on the narrowest phone.
    constexpr float kReadable = 4.5F;
    constexpr float kOutline = 0.05F;
    constexpr float kLeastPixels = 16;
    constexpr float kOpaque = 0.95F;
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
        if (label->outline >= kOutline) {
            // The outline lies under the letters, and letters that are see-through take on its darkness: grey, and
            // lost on a bright ground however dark the rim round them.
            EXPECT_GE(label->color.a, kOpaque)
                << name << ": \"" << label->PlainText() << "\" has see-through letters, #" << label->color.ToHex()
                << ", over its outline";
            if (Contrast(letters, seen(label->outlineColor)) >= kReadable) continue;
        }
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
        if (!box) continue;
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

std::vector<std::string> ToastFaults(const InView& inView) {
    constexpr float kFaint = 0.1F;
    const Ref<MessageManager> toast = MessageManager::instance;
    if (!toast || !IsShown(*toast->object)) return {"no toast shows"};
    const Vec2 screen = Screen::Size();
    const float unit = screen.x / Canvas::kWidth;
    const Area box = *Canvas::ScreenAreaOf(*toast->object, Rect::Of(toast->object)->LocalArea());
    const float usual = Rect::Of(toast->object)->AnchorMin().y * screen.y;

    // A bar that a box dims with the lounge leaves its room, but for a notch.
    const auto barInView = [&](const Ref<SceneObject>& bar) {
        return bar && bar->IsActiveInHierarchy() && inView(*bar);
    };
    Area room{{}, screen};
    if (barInView(CanvasManager::loungeMenu))
        room.min.y =
            Canvas::ScreenAreaOf(*CanvasManager::loungeMenu, Rect::Of(CanvasManager::loungeMenu)->LocalArea())->max.y;
    if (WealthBar::Instance && barInView(WealthBar::Instance->object)) {
        const Ref<SceneObject> bar = WealthBar::Instance->object;
        room.max.y = Canvas::ScreenAreaOf(*bar, Rect::Of(bar)->LocalArea())->min.y;
    } else if (CanvasHack::HasNotch()) {
        room.max.y -= CanvasHack::kNotch * unit;
    }
    // A box in front hides the lounge from view, and waits on the player's answer by its controls.
    const Ref<BackKey> front = BackKey::Frontmost();
    const Ref<SceneObject> lounge = Scenes::Find("CanvasLounge");
    const Ref<SceneObject> window = front && lounge && !inView(*lounge) ? front->object : nullptr;
    struct Taken {
        std::string what;
        Area area;
        /// How much covering it counts: a control four times as much as text, but one taller than the toast a
        /// quarter as much, for the toast hides only a band of it and what it holds counts on its own. A title or a
        /// control of the box in front is never to be covered where a place leaves them all clear.
        float weight;
        bool kept;
        /// A control taller than the toast: lying within it, the toast does not stand beside it.
        bool large = false;
    };
    std::vector<Taken> taken;
    const auto own = [&](SceneObject& element) { return element.IsWithin(toast->object.Get()); };
    for (const Ref<Text>& label : ShownLabels()) {
        if (own(*label->object) || !inView(*label->object)) continue;
        if (const std::optional<Area> letters = LettersBox(*label)) {
            const bool title = IsTitle(*label);
            taken.push_back({(title ? "the title " : "") + Describe(*label, *letters),
                             Unmasked(*label->object, *letters), 1, title});
        }
    }
    // The wallet's numbers still read under the veil of a box in front.
    if (window && WealthBar::Instance && WealthBar::Instance->object->IsActiveInHierarchy()) {
        const WealthBar& wallet = *WealthBar::Instance;
        for (const Ref<Text>& counter : {wallet.textGold, wallet.textGems, wallet.textFriends}) {
            if (!counter || !IsShown(*counter->object) || inView(*counter->object)) continue;
            if (const std::optional<Area> letters = LettersBox(*counter)) {
                taken.push_back({Describe(*counter, *letters), Unmasked(*counter->object, *letters), 1, false});
            }
        }
    }
    // A control counts where any of it shows, as one that a list has scrolled half out of sight.
    for (const Ref<Widget>& control : Scenes::FindComponents<Widget>()) {
        SceneObject& element = *control->object;
        if (own(element) || !control->IsActiveAndEnabled() || !control->TakesPresses() || !inView(element) ||
            FadeOf(element) < kFaint) {
            continue;
        }
        const Area whole = *Canvas::ScreenAreaOf(element, Rect::Of(&element)->LocalArea());
        if (glm::all(glm::lessThanEqual(whole.min, Vec2(0))) && glm::all(glm::greaterThanEqual(whole.max, screen))) {
            continue;
        }
        const Area area = Unmasked(element, {glm::max(whole.min, Vec2(0)), glm::min(whole.max, screen)});
        if (area.Empty()) continue;
        const bool ofTheBox = window && element.IsWithin(window.Get());
        const bool large = !ofTheBox && area.Size().y > box.Size().y + 1;
        taken.push_back({(ofTheBox ? "the box's control " : "control ") + Describe(element, area), area,
                         large ? 0.25F : 4, ofTheBox, large});
    }
    // Over the lounge, the rows of its lists: the shown cards that a list's content holds. Covering one counts as
    // little as covering a control taller than the toast.
    if (!window) {
        for (const Ref<ScrollView>& list : Scenes::FindComponents<ScrollView>()) {
            if (!list->IsActiveAndEnabled() || !list->content || own(*list->object) || !inView(*list->object)) continue;
            for (const Ref<SceneObject>& row : list->content->object->Children()) {
                const Ref<Graphic> card = row->GetComponent<Graphic>();
                if (!card || !card->IsActiveAndEnabled() || card->color.a < kFaint || FadeOf(*row) < kFaint) continue;
                const Area whole = *Canvas::ScreenAreaOf(*row, Rect::Of(row)->LocalArea());
                const Area area = Unmasked(*row, {glm::max(whole.min, Vec2(0)), glm::min(whole.max, screen)});
                if (area.Empty()) continue;
                taken.push_back({"row " + Describe(*row, area), area, 0.25F, false, area.Size().y > box.Size().y + 1});
            }
        }
    }
    // The panels of the box in front, the outermost shapes in it that keep touches from what lies behind: a toast lies
    // wholly off one or wholly within it, clear of its frame.
    std::vector<std::pair<std::string, Area>> panels;
    const auto panelAt = [&](SceneObject& element) -> std::optional<Area> {
        const Ref<Graphic> shape = element.GetComponent<Graphic>();
        if (!shape || !shape->IsActiveAndEnabled() || !shape->BlocksTouches() || shape->color.a < kFaint ||
            FadeOf(element) < kFaint) {
            return std::nullopt;
        }
        const Area whole = *Canvas::ScreenAreaOf(element, Rect::Of(&element)->LocalArea());
        if (glm::all(glm::lessThanEqual(whole.min, Vec2(0))) && glm::all(glm::greaterThanEqual(whole.max, screen))) {
            return std::nullopt;
        }
        return Unmasked(element, {glm::max(whole.min, Vec2(0)), glm::min(whole.max, screen)});
    };
    if (window) {
        for (const Ref<Graphic>& shape : window->GetComponentsInChildren<Graphic>()) {
            SceneObject& element = *shape->object;
            if (own(element) || !inView(element)) continue;
            const std::optional<Area> area = panelAt(element);
            if (!area || area->Empty()) continue;
            bool held = false;
            for (Ref<SceneObject> above = element.Parent(); above && above->IsWithin(window.Get());
                 above = above->Parent()) {
                held = held || panelAt(*above).has_value();
            }
            if (!held) panels.emplace_back("the box's panel " + Describe(element, *area), *area);
        }
    }
    // How much of what is kept clear a place covers, and how much of the rest.
    const auto coverOf = [&](const Area& place) {
        Vec2 cover{};
        for (const Taken& part : taken) {
            const float shared = Shared(place, part.area);
            if (part.kept) {
                cover.x += shared;
            } else {
                cover.y += part.weight * shared;
            }
        }
        return cover;
    };

    // Every place up and down the room: whether it keeps clear of all by the gap, and how much it covers.
    constexpr float kGap = 12;
    const float gap = kGap * unit;
    const auto freeAt = [&](const Area& place) {
        const Area kept{place.min - Vec2(0, gap), place.max + Vec2(0, gap)};
        return std::ranges::none_of(taken, [&](const Taken& part) { return Shared(kept, part.area) > 0; }) &&
               std::ranges::none_of(panels,
                                    [&](const auto& panel) { return AcrossTheFrame(place, panel.second, gap); });
    };
    const auto anyFree = [&](const Area& toastBox) {
        for (float low = room.min.y; low + toastBox.Size().y <= room.max.y; ++low) {
            if (freeAt(toastBox.Moved({0, low - toastBox.min.y}))) return true;
        }
        return false;
    };
    // How much of the frames of the box's panels a place hides: of each panel, all but what lies the gap inside it.
    const auto frameOf = [&](const Area& place) {
        float frame = 0;
        for (const auto& panel : panels) {
            const Area& area = panel.second;
            frame += Shared(place, area) - Shared(place, {area.min + Vec2(gap), area.max - Vec2(gap)});
        }
        return frame;
    };
    // How much of the gap around a place what it stands beside takes.
    const auto crowdingOf = [&](const Area& place) {
        const Area kept{place.min - Vec2(0, gap), place.max + Vec2(0, gap)};
        float crowded = 0;
        for (const Taken& part : taken) {
            if (!part.large) crowded += Shared(kept, part.area) - Shared(place, part.area);
        }
        return crowded;
    };
    std::optional<float> nearestFree;
    std::vector<Vec2> covers;
    std::vector<float> frames;
    std::vector<float> crowdings;
    for (float low = room.min.y; low + box.Size().y <= room.max.y; ++low) {
        const Area place = box.Moved({0, low - box.min.y});
        const bool free = freeAt(place);
        covers.push_back(coverOf(place));
        frames.push_back(frameOf(place));
        crowdings.push_back(crowdingOf(place));
        const float distance = std::abs(place.Center().y - usual);
        if (free && (!nearestFree || distance < *nearestFree)) nearestFree = distance;
    }
    // The least of the rest that a place covers, of those that cover the least of what is kept clear.
    const float leastKept = std::ranges::min(covers, {}, [](Vec2 cover) { return cover.x; }).x;
    const bool keptClear = leastKept == 0;
    float leastCovered = std::numeric_limits<float>::max();
    for (const Vec2& cover : covers) {
        if (cover.x <= leastKept + 1) leastCovered = std::min(leastCovered, cover.y);
    }

    std::vector<std::string> faults;
    const std::string where = fmt::format("the toast at {}-{}", int(box.min.y), int(box.max.y));
    if (RunsOut(box, room, {false, true}))
        faults.push_back(fmt::format("{} runs under a bar, outside {}-{}", where, int(room.min.y), int(room.max.y)));
    for (const Taken& part : taken) {
        const Vec2 overlap = glm::min(box.max, part.area.max) - glm::max(box.min, part.area.min);
        if ((nearestFree || (part.kept && keptClear)) && overlap.x > kSlack && overlap.y > kSlack) {
            faults.push_back(where + " covers " + part.what);
        }
    }
    for (const auto& [what, area] : panels) {
        if (nearestFree && AcrossTheFrame(box, area, gap - kSlack)) {
            faults.push_back(where + " lies across the edge of " + what);
        }
    }
    const float distance = std::abs(box.Center().y - usual);
    if (nearestFree && distance > *nearestFree + kSlack) {
        faults.push_back(fmt::format("{} stands {} pixels from its place, where one {} away is free", where,
                                     int(distance), int(*nearestFree)));
    }
    // Where no place is free at its width, no narrower toast, its lines wrapping, down to the least width that still
    // reads, would find one: it narrows to fit between what flanks it first.
    if (!nearestFree) {
        const Ref<Rect> rect = Rect::Of(toast->object);
        const Vec2 size = rect->SizeDelta();
        const Vec2 middle = box.Center();
        for (float width = box.Size().x / unit - 4; width >= MessageManager::kLeastWidth; width -= 4) {
            rect->SetSizeDelta({width, size.y});
            const Vec2 half = rect->LocalArea().Size() * unit / 2.0F;
            // Keeping the gap from what flanks it, too.
            const Vec2 reach = half + Vec2(gap, 0);
            if (anyFree({middle - reach, middle + reach})) {
                faults.push_back(
                    fmt::format("{} stands on what matters, where one {} wide would stand free", where, int(width)));
                break;
            }
        }
        rect->SetSizeDelta(size);
    }
    // What it covers is found the same way by the client, give or take the edges of a few letters.
    constexpr float kLeeway = 1.1F;
    const float covered = coverOf(box).y;
    if (!nearestFree && covered > leastCovered * kLeeway + 1) {
        faults.push_back(fmt::format("{} covers {} square pixels that matter, where it could cover {}", where,
                                     int(covered), int(leastCovered)));
    }
    // Where none is free, it hides no more of the box's frame than a place that covers no more does.
    if (!nearestFree) {
        const Vec2 cover = coverOf(box);
        float leastFrame = frameOf(box);
        for (size_t i = 0; i < covers.size(); ++i) {
            if (covers[i].x <= cover.x + 1 && covers[i].y <= cover.y + 1) leastFrame = std::min(leastFrame, frames[i]);
        }
        if (frameOf(box) > leastFrame + kSlack * box.Size().x) {
            faults.push_back(fmt::format("{} hides {} square pixels of the box's frame, where it could hide {}", where,
                                         int(frameOf(box)), int(leastFrame)));
        }
        // And it keeps its gap from what it stands beside where a place that covers no more does.
        float leastCrowded = crowdingOf(box);
        for (size_t i = 0; i < covers.size(); ++i) {
            if (covers[i].x <= cover.x + 1 && covers[i].y <= cover.y + 1 && frames[i] <= frameOf(box) + 1) {
                leastCrowded = std::min(leastCrowded, crowdings[i]);
            }
        }
        if (crowdingOf(box) > leastCrowded + kSlack * box.Size().x) {
            faults.push_back(
                fmt::format("{} stands {} square pixels into the gap of what it stands beside, where it "
                            "could stand {}",
                            where, int(crowdingOf(box)), int(leastCrowded)));
        }
    }
    return faults;
}

}  // namespace hb
