#include "core/shell/front_view.h"

#include <algorithm>
#include <optional>

#include "core/shell/canvas_hack.h"
#include "core/shell/canvas_manager.h"
#include "core/shell/window_fit.h"
#include "lounge/wealth/wealth_bar.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/ui/back_key.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_tree.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/scroll_view.h"
#include "platform/ui/widgets/widget.h"

namespace hb {
namespace {

/// Fainter than this, nothing reads.
constexpr float kFaintest = 0.1F;
/// Pixels by which a place may miss the room's edge or the gap, for rounding.
constexpr float kRounding = 0.5F;
/// Labels set at least this large, in their canvas's units, head what lies under them: a heading's size.
constexpr float kTitleSize = 40;
/// How much more covering a control counts than covering as much text.
constexpr float kControlWeight = 4;
/// How much covering a row of a list or a control taller than the place counts, against as much text: the place hides
/// only the empty room around what they hold, or a band of it, and the player still taps the control by the rest.
/// What they hold, texts and smaller controls, counts on its own.
constexpr float kEmptyRoomWeight = 0.25F;

Area Intersection(const Area& one, const Area& other) {
    return {glm::max(one.min, other.min), glm::min(one.max, other.max)};
}

float Covered(const Area& one, const Area& other) {
    const Area shared = Intersection(one, other);
    return shared.Empty() ? 0 : shared.Size().x * shared.Size().y;
}

/// Whether a page hides what lies under it: a window does, a page of the lounge does not.
bool HidesWhatLiesUnder(const SceneObject& page) {
    const Ref<Canvas> canvas = page.GetComponentInParent<Canvas>();
    if (!canvas || canvas->mode == CanvasMode::Overlay) return true;
    const Ref<SceneObject> holder = canvas->object->Parent();
    return holder && holder->GetComponentInParent<Canvas>();
}

/// The frontmost page where it hides what lies under it: then only what it holds is in front.
Ref<SceneObject> WindowInFront() {
    const Ref<BackKey> front = BackKey::Frontmost();
    return front && HidesWhatLiesUnder(*front->object) ? front->object : nullptr;
}

/// Whether a bar that shows lies under the window's veil, which is drawn over all that comes before it.
bool UnderTheVeil(const Ref<SceneObject>& bar, const SceneObject& window) {
    if (!bar || !bar->IsActiveInHierarchy()) return false;
    const Ref<SceneObject> front =
        FrontmostShownCanvasObject([&](const SceneObject& each) { return &each == bar.Get() || &each == &window; });
    return front.Get() == &window;
}

/// Where a part of an element shows on the screen, cut to the masks above it and the screen: none where it is
/// hidden, faded out or cut away. A canvas draws on its own, so what lies above its own canvas neither cuts nor fades
/// it.
std::optional<Area> ShownBox(const SceneObject& element, const Area& local) {
    const std::optional<Area> box = Canvas::ScreenAreaOf(element, local);
    if (!box) return std::nullopt;
    Area shown = Intersection(*box, {{}, Screen::Size()});
    float alpha = 1;
    const Ref<Canvas> canvas = element.GetComponentInParent<Canvas>();
    const SceneObject* top = canvas ? canvas->object.Get() : nullptr;
    for (Ref<SceneObject> above = element.Parent(); above && above->IsWithin(top); above = above->Parent()) {
        if (const Ref<CanvasGroup> group = above->GetComponent<CanvasGroup>()) alpha *= group->alpha;
        const Ref<Mask> mask = above->GetComponent<Mask>();
        const std::optional<Area> window = mask ? Canvas::ScreenAreaOf(*above, mask->Window()) : std::nullopt;
        if (window) shown = Intersection(shown, *window);
    }
    if (const Ref<CanvasGroup> group = element.GetComponent<CanvasGroup>()) alpha *= group->alpha;
    if (alpha < kFaintest || shown.Empty()) return std::nullopt;
    return shown;
}

std::optional<Area> LettersShown(Text& label) {
    if (!label.IsActiveAndEnabled() || label.text.empty() || label.color.a < kFaintest) return std::nullopt;
    const Area room = Rect::Of(label.object)->LocalArea();
    const Vec2 size = label.Lines().Size();
    const Vec2 min = room.min + (room.Size() - size) * label.align.fraction;
    return ShownBox(*label.object, {min, min + size});
}

/// A label heads what lies under it when it is set as large as a heading, and is no control's caption.
bool IsTitle(const Text& label) {
    if (label.size < kTitleSize) return false;
    for (Ref<SceneObject> above = label.object; above; above = above->Parent()) {
        const Ref<Widget> control = above->GetComponent<Widget>();
        if (control && control->TakesPresses()) return false;
    }
    return true;
}

/// Where an element shows, but for one that spans the screen: that only catches the taps beside a window.
std::optional<Area> ShownBesideTheScreensEdges(SceneObject& element) {
    const Area local = Rect::Of(&element)->LocalArea();
    const std::optional<Area> whole = Canvas::ScreenAreaOf(element, local);
    if (!whole || (glm::all(glm::lessThanEqual(whole->min, Vec2(0))) &&
                   glm::all(glm::greaterThanEqual(whole->max, Screen::Size())))) {
        return std::nullopt;
    }
    return ShownBox(element, local);
}

std::optional<Area> ControlShown(const Widget& control) {
    if (!control.IsActiveAndEnabled() || !control.TakesPresses()) return std::nullopt;
    return ShownBesideTheScreensEdges(*control.object);
}

/// Whether a graphic is a panel of a window: a shape that keeps touches from what lies behind it, and shows.
bool IsPanel(const Graphic& shape) {
    return shape.IsActiveAndEnabled() && shape.BlocksTouches() && shape.color.a >= kFaintest;
}

/// The panels of a window: the outermost of them, where no other panel of the window holds them.
void AddPanels(SceneObject& window, const SceneObject& except, std::vector<ShownPart>& parts) {
    for (const Ref<Graphic>& shape : window.GetComponentsInChildren<Graphic>()) {
        SceneObject& element = *shape->object;
        if (element.IsWithin(&except) || !IsPanel(*shape)) continue;
        bool held = false;
        for (Ref<SceneObject> above = element.Parent(); above && !held && above->IsWithin(&window);
             above = above->Parent()) {
            const Ref<Graphic> outer = above->GetComponent<Graphic>();
            held = outer && IsPanel(*outer) && ShownBesideTheScreensEdges(*above);
        }
        if (held) continue;
        if (const std::optional<Area> box = ShownBesideTheScreensEdges(element)) {
            parts.push_back({*box, Importance::kWindowPanel});
        }
    }
}

/// The rows of the lists over the lounge: the shown cards that a list's content holds.
void AddRows(const SceneObject& except, std::vector<ShownPart>& parts) {
    for (const Ref<ScrollView>& list : Scenes::FindComponents<ScrollView>()) {
        if (!list->IsActiveAndEnabled() || !list->content || list->object->IsWithin(&except)) continue;
        for (const Ref<SceneObject>& row : list->content->object->Children()) {
            const Ref<Graphic> card = row->GetComponent<Graphic>();
            if (!card || !card->IsActiveAndEnabled() || card->color.a < kFaintest) continue;
            if (const std::optional<Area> box = ShownBox(*row, Rect::Of(row)->LocalArea())) {
                parts.push_back({*box, Importance::kRow});
            }
        }
    }
}

}  // namespace

std::vector<ShownPart> TextAndControlsInFront(const SceneObject& except) {
    const Ref<SceneObject> within = WindowInFront();
    const auto counts = [&](const SceneObject& element) {
        return !element.IsWithin(&except) && (!within || element.IsWithin(within.Get()));
    };
    std::vector<ShownPart> parts;
    for (const Ref<Text>& label : Scenes::FindComponents<Text>()) {
        if (!counts(*label->object)) continue;
        if (const std::optional<Area> box = LettersShown(*label)) {
            parts.push_back({*box, IsTitle(*label) ? Importance::kTitle : Importance::kText});
        }
    }
    for (const Ref<Widget>& control : Scenes::FindComponents<Widget>()) {
        if (!counts(*control->object)) continue;
        if (const std::optional<Area> box = ControlShown(*control)) {
            parts.push_back({*box, within ? Importance::kWindowControl : Importance::kControl});
        }
    }
    if (within) {
        AddPanels(*within, except, parts);
        // The wallet's numbers still read under a window's veil, and matter while it asks for a price.
        if (const Ref<WealthBar> bar = WealthBar::Instance; bar && bar->object->IsActiveInHierarchy()) {
            for (const Ref<Text>& counter : {bar->textGold, bar->textGems, bar->textFriends}) {
                if (!counter || counter->object->IsWithin(&except)) continue;
                if (const std::optional<Area> box = LettersShown(*counter)) parts.push_back({*box, Importance::kText});
            }
        }
    } else {
        AddRows(except, parts);
    }
    return parts;
}

Area RoomInFront() {
    Vec2 bands = ShownBands();
    if (const Ref<SceneObject> window = WindowInFront()) {
        // A notch hides what lies under it, veiled or not.
        if (WealthBar::Instance && UnderTheVeil(WealthBar::Instance->object, *window)) {
            bands.x = CanvasHack::HasNotch() ? CanvasHack::kNotch : 0;
        }
        if (UnderTheVeil(CanvasManager::loungeMenu, *window)) bands.y = 0;
    }
    const Vec2 screen = Screen::Size();
    bands *= screen.x / Canvas::kWidth;
    return {{0, bands.y}, {screen.x, screen.y - bands.x}};
}

bool StandsFree(const Area& area, const std::vector<ShownPart>& taken, float gap) {
    const Area kept{area.min - Vec2(0, gap - kRounding), area.max + Vec2(0, gap - kRounding)};
    return std::ranges::none_of(taken, [&](const ShownPart& part) {
        if (Intersection(kept, part.box).Empty()) return false;
        if (part.importance != Importance::kWindowPanel) return true;
        const Area within{part.box.min + Vec2(gap - kRounding), part.box.max - Vec2(gap - kRounding)};
        return !glm::all(glm::greaterThanEqual(area.min, within.min)) ||
               !glm::all(glm::lessThanEqual(area.max, within.max));
    });
}

float NearestFreeMove(const Area& area, const std::vector<ShownPart>& taken, const Area& room, float gap,
                      float previous) {
    // The best place lies where an edge of the area meets one of the room or of what it keeps clear of, at the gap
    // where that is free, at no gap where it covers the least.
    std::vector<float> moves = {room.min.y - area.min.y, room.max.y - area.max.y};
    for (const ShownPart& part : taken) {
        const Area& other = part.box;
        if (other.min.x >= area.max.x || other.max.x <= area.min.x) continue;
        for (const float apart : {gap, 0.0F}) {
            moves.push_back(other.max.y + apart - area.min.y);
            moves.push_back(other.min.y - apart - area.max.y);
        }
        moves.push_back(other.max.y - area.max.y);
        moves.push_back(other.min.y - area.min.y);
        // Within a panel, clear of its frame.
        if (part.importance == Importance::kWindowPanel) {
            moves.push_back(other.max.y - gap - area.max.y);
            moves.push_back(other.min.y + gap - area.min.y);
        }
    }
    std::ranges::stable_sort(moves, {}, [](float move) { return std::abs(move); });
    moves.insert(moves.begin(), {0, previous});

    const auto inRoom = [&](const Area& place) {
        return place.min.y >= room.min.y - kRounding && place.max.y <= room.max.y + kRounding;
    };
    const auto isFree = [&](const Area& place) { return StandsFree(place, taken, gap); };
    // What a place covers: of what is kept clear wherever a place can be (titles, a window's controls), of the rest by
    // how much each matters, and then, between places that cover as much, of a window's frame, and last of the gap
    // that it keeps from what it stands beside.
    struct Cover {
        float kept = 0;
        float rest = 0;
        float frame = 0;
        float crowded = 0;
        bool operator<(const Cover& other) const {
            if (kept < other.kept - kRounding) return true;
            if (kept > other.kept + kRounding) return false;
            if (rest < other.rest - kRounding) return true;
            if (rest > other.rest + kRounding) return false;
            if (frame < other.frame - kRounding) return true;
            return frame <= other.frame + kRounding && crowded < other.crowded - kRounding;
        }
    };
    const float height = area.Size().y;
    std::optional<float> least;
    Cover leastCovered;
    for (const float move : moves) {
        const Area place = area.Moved({0, move});
        if (!inRoom(place)) continue;
        if (isFree(place)) return move;
        const Area withGap{place.min - Vec2(0, gap), place.max + Vec2(0, gap)};
        Cover covered;
        for (const ShownPart& part : taken) {
            const float shared = Covered(place, part.box);
            if (part.importance == Importance::kWindowPanel) {
                covered.frame += shared - Covered(place, {part.box.min + Vec2(gap), part.box.max - Vec2(gap)});
                continue;
            }
            const bool large = (part.importance == Importance::kControl || part.importance == Importance::kRow) &&
                               part.box.Size().y > height + kRounding;
            // A control or row taller than the place stands beside it everywhere: only what it holds crowds it.
            if (!large) covered.crowded += Covered(withGap, part.box) - shared;
            if (part.importance == Importance::kTitle || part.importance == Importance::kWindowControl) {
                covered.kept += shared;
            } else if (part.importance == Importance::kRow) {
                covered.rest += kEmptyRoomWeight * shared;
            } else if (part.importance == Importance::kControl) {
                covered.rest += (large ? kEmptyRoomWeight : kControlWeight) * shared;
            } else {
                covered.rest += shared;
            }
        }
        if (!least || covered < leastCovered) {
            least = move;
            leastCovered = covered;
        }
    }
    // A room too small for it leaves it where it is.
    return least.value_or(0);
}

}  // namespace hb
