/*
 * Moves the content by changing its anchored position, which `Range` bounds. A drag stores a grip,
 * follows the finger from there and measures a velocity; once the grip is gone, `OnLateUpdate`
 * spends that velocity as a glide and springs the content back inside the range. The wheel,
 * `ScrollTo` and `ScrollIntoView` place the content at once and clear the velocity, so that no
 * earlier glide carries it on.
 */
#include "platform/ui/widgets/scroll_view.h"

#include "platform/scene/bindings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"
#include "platform/ui/paint/shape.h"

namespace hb {
namespace {

// Rates are per second, speeds in units per second.
constexpr float kFriction = 2.6f;
constexpr float kEdgeFriction = 28;
constexpr float kSpringRate = 14;
constexpr float kVelocitySmoothing = 18;
constexpr float kRestSpeed = 8;
constexpr float kGlideSpeed = 250;
// Nearer than this counts as arrived, since exponential decay alone would not get there.
constexpr float kRestDistance = 0.3f;
/// The furthest that a finger can pull the content past its end.
constexpr float kStretch = 220;
constexpr float kWheelUnits = 1100;

constexpr float kBarWidth = 6;
constexpr float kBarMargin = 14;
constexpr float kShortestBar = 48;
constexpr Color kBarColor{1, 1, 1, 0.3f};

Vec2 Within(const Area& range, Vec2 position) { return glm::clamp(position, range.min, range.max); }

}  // namespace

void ScrollView::Describe(Bindings& bind) {
    Widget::Describe(bind);
    HB_FIELDS(bind, content, horizontal, vertical, bar);
}

void ScrollView::OnCreate() {
    Widget::OnCreate();
    if (!content && object->ChildCount() > 0) content = Rect::Of(object->Child(0));
}

// A grip left behind would make `TakesDrag` refuse the next drag and keep `OnLateUpdate` from
// moving the content.
void ScrollView::OnDisable() {
    grip.reset();
    Stop();
}

Area ScrollView::Range() const {
    content->Apply();
    const Area view = Rect::Of(object)->LocalArea();
    // Where the content would lie at anchored position 0, so the range does not depend on how far
    // it is scrolled. A view of 0 to 100 and a sheet of 0 to 300 give -200 to 0: at -200 the upper
    // ends meet, at 0 the lower ones.
    Area sheet = content->LocalArea().Moved(Vec2(content->object->LocalPosition()) - content->AnchoredPosition());
    // Content smaller than the view rests at the side of its pivot.
    const Vec2 lacking = glm::max(view.Size() - sheet.Size(), Vec2(0));
    // A sheet of 60 in a view of 100 with pivot 1 grows by 40 at its lower side, so both limits
    // coincide and it rests at the top.
    sheet = {sheet.min - lacking * content->Pivot(), sheet.max + lacking * (1.0f - content->Pivot())};
    const Vec2 lowest = view.max - sheet.max;
    return {lowest, glm::max(lowest, view.min - sheet.min)};
}

Vec2 ScrollView::NormalizedPosition() const {
    if (!content) return {};
    const Area range = Range();
    // The anchored position falls as the normalized one rises: in a range of -200 to 0, -50 gives
    // 50 / 200 = 0.25. An axis with no room to scroll gives 0 instead of a division by zero.
    const Vec2 travelled = range.max - content->AnchoredPosition();
    const auto along = [&](int axis) {
        return range.Size()[axis] > kRestDistance ? travelled[axis] / range.Size()[axis] : 0;
    };
    return {along(0), along(1)};
}

void ScrollView::ScrollTo(Axis axis, float normalized) {
    if (!content) return;
    const int index = static_cast<int>(axis);
    Vec2 position = content->AnchoredPosition();
    position[index] = Range().At(Vec2(1 - Clamp01(normalized)))[index];
    content->SetAnchoredPosition(position);
    Stop();
}

Area ScrollView::PlaceOf(SceneObject& child) const {
    const Area local = Rect::Of(&child)->LocalArea();
    // Starts inside out, so that the first corner sets both ends. A rotated child can have its
    // extremes at any of the four corners.
    Area place{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Vec2& corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        const Vec2 at = object->InverseTransformPoint(child.TransformPoint(Vec3(corner, 0)));
        place = {glm::min(place.min, at), glm::max(place.max, at)};
    }
    return place;
}

void ScrollView::ScrollIntoView(SceneObject& first, SceneObject& last) {
    if (!content || !first.IsWithin(content->object) || !last.IsWithin(content->object)) return;
    Layout::Update(*object);
    const Area range = Range();
    // Where the stretch lies in the view's own space, with the content where it stands now.
    const Area one = PlaceOf(first);
    const Area other = PlaceOf(last);
    const Area place{glm::min(one.min, other.min), glm::max(one.max, other.max)};
    const Ref<Mask> mask = object->GetComponent<Mask>();
    const Area window = mask ? mask->Window() : Rect::Of(object)->LocalArea();
    Vec2 shift(0);
    for (int axis = 0; axis < 2; ++axis) {
        // Up by what lies below the view, then down by what lies above it: a stretch taller than the view shows its
        // top.
        if (place.min[axis] < window.min[axis]) shift[axis] = window.min[axis] - place.min[axis];
        // With a window of 0 to 100, a place of -50 to 120 first gets a shift of 50, which puts
        // its top at 170; the shift then becomes 100 - 120 = -20.
        if (place.max[axis] + shift[axis] > window.max[axis]) shift[axis] = window.max[axis] - place.max[axis];
    }
    content->SetAnchoredPosition(Within(range, content->AnchoredPosition() + shift * Axes()));
    Stop();
}

bool ScrollView::IsMoving() const {
    if (!content) return false;
    const Vec2 position = content->AnchoredPosition();
    return velocity != Vec2(0) || Length((Within(Range(), position) - position) * Axes()) > kRestDistance;
}

bool ScrollView::IsGliding() const { return Length(velocity) > kGlideSpeed; }

bool ScrollView::TakesDrag(Vec2 offset) const {
    // The larger part of the offset decides: (10, 30) needs `vertical`, (30, 10) needs
    // `horizontal`. While a grip exists, a second drag is refused.
    return interactable && content && !grip && (std::abs(offset.x) > std::abs(offset.y) ? horizontal : vertical);
}

void ScrollView::OnBeginDrag(Vec2 position) {
    if (const std::optional<Vec2> finger = ToLocal(*object, position)) grip = {*finger, content->AnchoredPosition()};
}

void ScrollView::OnDrag(Vec2 position) {
    const std::optional<Vec2> finger = ToLocal(*object, position);
    if (!grip || !finger || !content) return;
    // Measured from the grip and not from the last step, so the damping past an end does not build
    // up from event to event.
    const Vec2 wanted = grip->content + *finger - grip->finger;
    const Vec2 inside = Within(Range(), wanted);
    const Vec2 beyond = wanted - inside;
    const Vec2 before = content->AnchoredPosition();
    // Past an end the content follows ever less: a pull of 10 moves it about 4.9, one of 440 moves
    // it 110, and `kStretch` is the limit.
    const Vec2 step = (inside + beyond * kStretch / (glm::abs(beyond) + 2 * kStretch) - before) * Axes();
    content->SetAnchoredPosition(before + step);
    if (const float seconds = Time::UnscaledDelta(); seconds > 0) {
        velocity = Lerp(velocity, step / seconds, kVelocitySmoothing * seconds);
    }
}

bool ScrollView::OnWheel(float amount) {
    if (!interactable || !content) return false;
    const Vec2 before = content->AnchoredPosition();
    const Vec2 wanted = before + (vertical ? Vec2(0, -amount) : Vec2(amount, 0)) * kWheelUnits;
    content->SetAnchoredPosition(before + (Within(Range(), wanted) - before) * Axes());
    Stop();
    return true;
}

void ScrollView::OnLateUpdate() {
    if (grip || !content) return;
    const float seconds = Time::UnscaledDelta();
    const Area range = Range();
    Vec2 position = content->AnchoredPosition() + velocity * seconds;
    const Vec2 inside = Within(range, position);
    for (int axis = 0; axis < 2; ++axis) {
        if (Axes()[axis] == 0) continue;
        const float beyond = position[axis] - inside[axis];
        // The exponential makes the slowing independent of the frame rate. Past an end the
        // stronger friction uses up the glide quickly, so that the spring can win.
        velocity[axis] *= std::exp(-(beyond != 0 ? kEdgeFriction : kFriction) * seconds);
        if (std::abs(velocity[axis]) < kRestSpeed) velocity[axis] = 0;
        position[axis] =
            inside[axis] + (std::abs(beyond) > kRestDistance ? beyond * std::exp(-kSpringRate * seconds) : 0);
    }
    content->SetAnchoredPosition(position);
}

void ScrollView::PaintOver(Painter& painter, const Area& area) {
    if (!bar || !vertical || !content) return;
    const float hidden = content->Size().y - area.Size().y;
    if (hidden <= kRestDistance) return;
    const float track = area.Size().y - 2 * kBarMargin;
    // In an area 600 high with content of 2000, the track is 572 and the bar 171.6 long. The
    // minimum keeps it visible for very long content.
    const float length = std::max(kShortestBar, track * area.Size().y / content->Size().y);
    const Vec2 corner(area.max.x - 1.5f * kBarWidth,
                      area.min.y + kBarMargin + (track - length) * Clamp01(VerticalNormalizedPosition()));
    const ShapeLayer plain;
    PaintShape(painter, {corner, corner + Vec2(kBarWidth, length)}, kBarWidth, kBarColor, {&plain, 1});
}

}  // namespace hb
