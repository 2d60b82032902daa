#include "presentation/hud/transient_panels.h"

#include "core/shell/message_manager.h"
#include "game/tutorial/on_boarding.h"
#include "platform/render/screen.h"
#include "platform/scene/bindings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"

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

/// The panel's rectangle with what stands out of it, such as the skull over the respawn count.
Area ScreenArea(SceneObject& panel) {
    Area area = RectArea(panel);
    for (const Ref<SceneObject>& child : panel.Children()) {
        if (!child->IsActive() || !Rect::Of(child.Get())) continue;
        const Area part = RectArea(*child);
        area = {glm::min(area.min, part.min), glm::max(area.max, part.max)};
    }
    return area;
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

void TransientPanels::Describe(Bindings& bind) { HB_FIELDS(bind, panels, topBar, abilityBar); }

void TransientPanels::OnDisable() { ReturnHome(); }

float TransientPanels::LeastMove(const Area& area, const std::vector<Area>& taken, const Area& room, float gap) {
    std::vector<float> moves{0};
    for (const Area& other : taken) {
        moves.push_back(other.max.y + gap - area.min.y);
        moves.push_back(other.min.y - gap - area.max.y);
    }
    std::ranges::stable_sort(moves, {}, [](float move) { return std::abs(move); });
    for (const float move : moves) {
        const Area moved{area.min + Vec2(0, move), area.max + Vec2(0, move)};
        if (moved.min.y < room.min.y - 0.5F || moved.max.y > room.max.y + 0.5F) continue;
        // The panels that it was moved clear of lie exactly `gap` away, which does not count as covering.
        if (std::ranges::none_of(taken, [&](const Area& other) { return Overlap(moved, other, gap - 0.5F); }))
            return move;
    }
    return 0;
}

std::vector<Ref<SceneObject>> TransientPanels::All() const {
    std::vector<Ref<SceneObject>> all;
    if (OnBoarding::Instance && !OnBoarding::Instance->gamneObjectOverlay.empty())
        all.push_back(OnBoarding::Instance->gamneObjectOverlay.front()->Parent());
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

void TransientPanels::ReturnHome() {
    for (const Ref<SceneObject>& panel : All()) {
        const auto found = panel ? home.find(panel.Get()) : home.end();
        if (found != home.end()) Rect::Of(panel.Get())->SetAnchoredPosition(found->second);
    }
    home.clear();
}

void TransientPanels::OnLateUpdate() {
    const float unit = Screen::Size().x / Canvas::kWidth;
    Area room{{0, 0}, Vec2(Screen::Size())};
    if (abilityBar) room.min.y = RectArea(*abilityBar).max.y + kGap * unit;
    if (topBar) room.max.y = RectArea(*topBar).min.y - kGap * unit;

    std::vector<Area> taken;
    for (const Ref<SceneObject>& panel : All()) {
        if (!panel) continue;
        const Ref<Rect> rect = Rect::Of(panel.Get());
        const Vec2 own = home.try_emplace(panel.Get(), rect->AnchoredPosition()).first->second;
        // Placing it anew also brings it to where its rectangle now is, which the canvas would do only later.
        rect->SetAnchoredPosition(own);
        if (!IsShown(*panel)) continue;
        Area area = ScreenArea(*panel);
        const float move = LeastMove(area, taken, room, kGap * unit);
        if (move != 0) {
            rect->SetAnchoredPosition(own + Vec2(0, move / unit));
            area = {area.min + Vec2(0, move), area.max + Vec2(0, move)};
        }
        taken.push_back(area);
    }
}

}  // namespace hb
