#include "presentation/hud/transient_panels.h"

#include <algorithm>
#include <iterator>

#include "core/shell/message_manager.h"
#include "game/input/local_player.h"
#include "game/interactable/interactable.h"
#include "game/interactable/interactable_state.h"
#include "game/tank/interactable_tank.h"
#include "game/tutorial/on_boarding.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/bindings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"
#include "presentation/camera/camera_manager.h"
#include "presentation/hud/bar_label_layout.h"

namespace hb {
namespace {

/// Canvas units kept between two panels.
constexpr float kGap = 12;
constexpr float kFaintest = 0.01F;

/// Where an element's rectangle lies on the screen, at its full size: an animation that pops a panel up does not move
/// the others.
Area RectArea(SceneObject& element) {
    const Area local = Rect::Of(&element)->LocalArea();
    const Vec2 scale = element.Parent() ? Vec2(element.Parent()->WorldScale()) : Vec2(1);
    const Vec2 at = Vec2(element.Position());
    return {at + local.min * scale, at + local.max * scale};
}

/// Where the panel lies on the screen, at its full size, with what stands out of it (the skull over the respawn
/// count) and what hangs from its edges outside its layout (the tour's button, which comes a moment after the panel):
/// an animation that pops it up, or the button that comes later, does not move it nor the others. One that swells
/// past its full size, such as the countdown's pulsing number, takes the room that it covers while it swells.
Area ScreenArea(SceneObject& panel) {
    // A bare line of text, such as the banner, is as wide as its letters.
    const Ref<Text> label = panel.GetComponent<Image>() ? nullptr : panel.GetComponent<Text>();
    Area local = label && !label->PlainText().empty() ? label->InkArea() : Rect::Of(&panel)->LocalArea();
    for (const Ref<SceneObject>& child : panel.Children()) {
        const Ref<Rect> rect = child->GetComponent<Rect>();
        if (!rect || (!rect->ignoreLayout && !child->IsActive())) continue;
        if (rect->ignoreLayout) rect->Apply();
        const Vec2 at = Vec2(child->LocalPosition());
        const Area own = rect->LocalArea();
        local = {glm::min(local.min, at + own.min), glm::max(local.max, at + own.max)};
    }
    const Vec2 swell = glm::max(Vec2(panel.LocalScale()), Vec2(1));
    const Vec2 scale = (panel.Parent() ? Vec2(panel.Parent()->WorldScale()) : Vec2(1)) * swell;
    const Vec2 at = Vec2(panel.Position());
    return {at + local.min * scale, at + local.max * scale};
}

bool IsFaded(SceneObject& panel) {
    if (const Ref<CanvasGroup> group = panel.GetComponent<CanvasGroup>(); group && group->alpha < kFaintest)
        return true;
    for (const Ref<SceneObject>& child : panel.Children()) {
        const Ref<CanvasGroup> group = child->IsActive() ? child->GetComponent<CanvasGroup>() : nullptr;
        if (group && group->alpha < kFaintest) return true;
    }
    return false;
}

bool IsShown(SceneObject& panel) {
    if (!panel.IsActiveInHierarchy() || IsFaded(panel)) return false;
    if (const Ref<Text> label = panel.GetComponent<Text>(); label && (!label->IsEnabled() || label->text.empty()))
        return false;
    if (panel.GetComponent<Text>() == nullptr && panel.GetComponent<Image>() == nullptr) {
        // A holder, such as the column of hints, shows while one of its children does.
        if (std::ranges::none_of(panel.Children(), [](const Ref<SceneObject>& child) { return child->IsActive(); }))
            return false;
    }
    const Area area = ScreenArea(panel);
    return area.Size().x > 1 && area.Size().y > 1;
}

bool Overlap(const Area& one, const Area& other, float gap) {
    return one.min.x < other.max.x && other.min.x < one.max.x && one.min.y - gap < other.max.y &&
           other.min.y - gap < one.max.y;
}

}  // namespace

void TransientPanels::Describe(Bindings& bind) { HB_FIELDS(bind, panels, topBar, abilityBar, footPanels); }

void TransientPanels::OnDisable() { ReturnHome(); }

std::optional<float> TransientPanels::LeastMove(const Area& area, const std::vector<Area>& taken, const Area& room,
                                                float gap, float previous) {
    std::vector<float> moves;
    for (const Area& other : taken) {
        moves.push_back(other.max.y + gap - area.min.y);
        moves.push_back(other.min.y - gap - area.max.y);
    }
    std::ranges::stable_sort(moves, {}, [](float move) { return std::abs(move); });
    // Staying home comes first, then staying where it was: a panel that a moving bar pushed aside does not jump to
    // the bar's other side as the bar passes its middle.
    moves.insert(moves.begin(), {0, previous});
    for (const float move : moves) {
        const Area moved = area.Moved(Vec2(0, move));
        // The room bounds where a panel is moved to; its own place is the content's to choose.
        const bool inRoom = moved.min.y >= room.min.y - 0.5F && moved.max.y <= room.max.y + 0.5F;
        if (move != 0 && !inRoom) continue;
        // The areas that it was moved clear of lie exactly `gap` away, which does not count as covering.
        if (std::ranges::none_of(taken, [&](const Area& other) { return Overlap(moved, other, gap - 0.5F); }))
            return move;
    }
    return std::nullopt;
}

std::vector<Ref<SceneObject>> TransientPanels::TutorialPanels() {
    std::vector<Ref<SceneObject>> tutorial;
    if (OnBoarding::Instance) {
        const std::vector<Ref<SceneObject>>& tour = OnBoarding::Instance->gamneObjectSequenceOverlay;
        tutorial.insert(tutorial.end(), tour.begin(), tour.end());
        if (!OnBoarding::Instance->gamneObjectOverlay.empty())
            tutorial.push_back(OnBoarding::Instance->gamneObjectOverlay.front()->Parent());
    }
    return tutorial;
}

std::vector<Area> TransientPanels::StructureBodies() {
    std::vector<Area> structures;
    Interactable::OnEach([&](Interactable& each) {
        if (!HasAny(each.type, TypeInteractable::Structure) || !Extensions::IsAlive(&each)) return;
        if (const std::optional<Area> body = BarLabelLayout::BodyOf(*each.object)) structures.push_back(*body);
    });
    return structures;
}

std::vector<Ref<SceneObject>> TransientPanels::All() const {
    std::vector<Ref<SceneObject>> all = TutorialPanels();
    all.insert(all.end(), panels.begin(), panels.end());
    if (MessageManager::instance) all.push_back(MessageManager::instance->object);
    return all;
}

std::vector<Area> TransientPanels::ShownAreas() const {
    std::vector<Area> areas;
    for (const Ref<SceneObject>& panel : All()) {
        if (panel && IsShown(*panel)) areas.push_back(ScreenArea(*panel));
    }
    return areas;
}

std::vector<Area> TransientPanels::Foot() const {
    std::vector<Area> foot;
    if (abilityBar) foot.push_back(RectArea(*abilityBar));
    for (const Ref<SceneObject>& panel : footPanels) {
        if (panel && IsShown(*panel)) foot.push_back(ScreenArea(*panel));
    }
    return foot;
}

Vec2 TransientPanels::Focus(const Area& room) {
    const Ref<Camera> camera = Camera::Main();
    // The camera follows the own tank, stays on its wreck until it comes back, and follows another once the own base
    // has fallen.
    Ref<SceneObject> followed = CameraManager::Instance ? CameraManager::Instance->tankTransform : nullptr;
    if (!followed && LocalPlayer::tank) followed = LocalPlayer::tank->object;
    if (!camera || !followed) return room.Center();
    const Vec3 tank = camera->WorldToScreenPoint(followed->Position());
    return tank.z > 0 ? Vec2(tank) : room.Center();
}

void TransientPanels::ReturnHome() {
    for (const Ref<SceneObject>& panel : All()) {
        const auto found = panel ? home.find(panel.Get()) : home.end();
        if (found != home.end()) Rect::Of(panel.Get())->SetAnchoredPosition(found->second);
    }
    home.clear();
    moved.clear();
    placed.clear();
}

void TransientPanels::OnLateUpdate() {
    const float unit = Screen::Size().x / Canvas::kWidth;
    const float gap = kGap * unit;
    Area room{{0, 0}, Vec2(Screen::Size())};
    if (abilityBar) room.min.y = RectArea(*abilityBar).max.y + gap;
    if (topBar) room.max.y = RectArea(*topBar).min.y - gap;

    // The emote buttons, which a thumb must find whole, the minimap and the lag note, which hang below the top bar, and
    // the player's own tank are kept clear, in that order of need; the bars over the arena and the other tanks are kept
    // clear too, where the panels find room for it. A panel never covers another for their sake.
    std::vector<Area> kept = BarLabelLayout::Controls();
    std::ranges::copy(BarLabelLayout::TopBar(), std::back_inserter(kept));
    const std::vector<Area> bars = BarLabelLayout::wanted;
    std::vector<Area> tanks;
    Interactable::OnEach([&](Interactable& each) {
        // A wreck is kept clear of no more: the count to its respawn stands over it.
        if (!HasAny(each.type, TypeInteractable::Tank) || !Extensions::IsAlive(&each)) return;
        const std::optional<Area> body = BarLabelLayout::BodyOf(*each.object);
        if (!body) return;
        // The player's own tank is kept clear whole, with the gap kept to other things: a panel never touches the
        // tank that is being driven.
        if (LocalPlayer::tank && each.object == LocalPlayer::tank->object) {
            kept.push_back(*body);
            return;
        }
        // Of another tank, a panel keeps off the middle half of its outline, and may come up to that, with no gap:
        // where the arena is crowded, the outline's corners and the gap kept to other things can be the room that is
        // missing.
        const Vec2 inset(0, std::min(gap + body->Size().y / 4, body->Size().y / 2));
        tanks.push_back({body->min + inset, body->max - inset});
    });
    // Where no place is free of them all, a panel gives up the other tanks first, then the bars, each the farthest
    // from where the player looks first: it covers none of the fight around the tank that the camera follows.
    const Vec2 focus = Focus(room);
    const auto nearestFirst = [&](std::vector<Area> areas) {
        std::ranges::stable_sort(areas, {}, [&](const Area& area) { return Distance(area.Center(), focus); });
        return areas;
    };
    std::vector<Area> others = nearestFirst(bars);
    std::ranges::copy(nearestFirst(tanks), std::back_inserter(others));
    // The tour's steps tell of the structures that the camera shows, and so keep clear of them too where there is
    // room, giving them up first: the free ground below the enemy's defences rather than over the gate. The hints
    // stand below the tank, as the tour left them, whatever lies there.
    std::vector<Area> tourOthers = others;
    std::ranges::copy(nearestFirst(StructureBodies()), std::back_inserter(tourOthers));
    const std::vector<Ref<SceneObject>> tutorial = TutorialPanels();
    const std::vector<Ref<SceneObject>> tour =
        OnBoarding::Instance ? OnBoarding::Instance->gamneObjectSequenceOverlay : std::vector<Ref<SceneObject>>{};
    const auto among = [](const std::vector<Ref<SceneObject>>& list, const SceneObject* panel) {
        return std::ranges::any_of(list, [&](const Ref<SceneObject>& one) { return one.Get() == panel; });
    };

    // Every panel starts from where its content puts it; placing it anew also brings it to where its rectangle now
    // is, which the canvas would do only later.
    struct Placing {
        SceneObject* panel;
        Ref<Rect> rect;
        Vec2 own;
        Area area;
        /// How far it moves to clear the foot of the screen, and where it then lies.
        float rest = 0;
        Area resting;
    };
    // The foot of the screen is held by the ability bar, or by the follow list once the own base has fallen: no panel
    // covers it, nor comes closer to it than to another.
    const std::vector<Area> foot = Foot();
    std::vector<Placing> shown;
    for (const Ref<SceneObject>& panel : All()) {
        if (!panel) continue;
        const Ref<Rect> rect = Rect::Of(panel.Get());
        const Vec2 own = home.try_emplace(panel.Get(), rect->AnchoredPosition()).first->second;
        rect->SetAnchoredPosition(own);
        if (!IsShown(*panel)) {
            moved[panel.Get()] = 0;
            placed.erase(panel.Get());
            continue;
        }
        const Area area = ScreenArea(*panel);
        // Where the content puts a panel partly on the foot of the screen, it rests at the nearest place clear of the
        // foot, and comes back there as soon as nothing else holds it off, rather than stay wherever it was pushed.
        const float rest = LeastMove(area, foot, room, gap).value_or(0);
        shown.push_back({panel.Get(), rect, own, area, rest, area.Moved(Vec2(0, rest))});
    }

    std::vector<Area> taken = foot;
    bool changed = false;
    for (auto each = shown.begin(); each != shown.end(); ++each) {
        float& was = moved[each->panel];
        const bool showed = placed.contains(each->panel);
        const float wasBefore = was;
        // A place that takes from a later panel the last one clear of the foot, the panels before it and the kept
        // areas is taken only where the panel has given up every bar and other tank: the respawn count does not push
        // the kill notice onto the emote buttons for the sake of a bar.
        std::vector<Area> before = taken;
        before.insert(before.end(), kept.begin(), kept.end());
        const auto leavesRoom = [&](float move) {
            std::vector<Area> after = before;
            after.push_back(each->resting.Moved(Vec2(0, move)));
            return std::all_of(std::next(each), shown.end(), [&](const Placing& later) {
                return LeastMove(later.resting, after, room, gap) || !LeastMove(later.resting, before, room, gap);
            });
        };
        // Where no place is free of what is needed, it gives up the kept areas one at a time, the least needed first:
        // the own tank, then the top bar's parts, the minimap and the lag note, and the emote buttons last, so that it
        // covers as few of them as it must. It never gives up the foot or a panel before it.
        std::vector<Area> clear = taken;
        const std::size_t always = clear.size();
        clear.insert(clear.end(), kept.begin(), kept.end());
        const std::size_t needed = clear.size();
        const bool tells = among(tutorial, each->panel);
        const std::vector<Area>& avoided = among(tour, each->panel) ? tourOthers : others;
        clear.insert(clear.end(), avoided.begin(), avoided.end());
        std::optional<float> move;
        // One that showed at the last layout stays where it was while that keeps clear of what it never covers: the
        // bars and tanks that have come under it since do not chase it about.
        // The tutorial's are placed afresh all the while: what comes under them is the arena's structures, which the
        // camera brings there, and their words must not hide how much of those still stands. They stay where they
        // were while that is clear, and go back to their own place as soon as it is.
        if (placed.contains(each->panel) && !tells) {
            const float kept = was - each->rest;
            const std::vector<Area> fixed(clear.begin(), clear.begin() + static_cast<std::ptrdiff_t>(needed));
            if (LeastMove(each->resting.Moved(Vec2(0, kept)), fixed, room, gap) == 0.0F && leavesRoom(kept))
                move = kept;
        }
        for (std::size_t count = clear.size(); !move && count >= always; --count) {
            move = LeastMove(each->resting, {clear.begin(), clear.begin() + static_cast<std::ptrdiff_t>(count)}, room,
                             gap, was - each->rest);
            if (move && count > needed && !leavesRoom(*move)) move.reset();
            if (count == always) break;
        }
        const float total = each->rest + move.value_or(0);
        if (total != 0) each->rect->SetAnchoredPosition(each->own + Vec2(0, total / unit));
        was = total;
        changed |= !showed || total != wasBefore;
        placed.insert(each->panel);
        taken.push_back(each->area.Moved(Vec2(0, total)));
    }
    // The bars were laid out this frame against where the panels stood before: one that has come or moved since, such
    // as the tutorial's hint that goes with the tank, would lie over them for a frame.
    if (changed) BarLabelLayout::Arrange();
}

}  // namespace hb
