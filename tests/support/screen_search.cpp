/*
 * Turns scene objects into screen positions and decides whether they can be seen or pressed there.
 * ScreenPositionOf projects a point through the element's canvas; IsShown builds on it, and
 * ReachablePosition adds a hit test at the chosen point. Text searches filter labels through
 * IsShown, while path searches only require objects to be active.
 */
#include "tests/support/screen_search.h"

#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/scroll_view.h"

namespace hb {
namespace {

// Applied separately to the product of group alphas and to a label's own colour; the two are not
// multiplied.
constexpr float kFaintestAlpha = 0.1f;

// Climbs from the object itself to the nearest enabled widget that takes presses; a null object
// gives null.
Ref<Widget> ControlOf(Ref<SceneObject> object) {
    for (; object; object = object->Parent()) {
        const Ref<Widget> widget = object->GetComponent<Widget>();
        if (widget && widget->IsEnabled() && widget->TakesPresses()) return widget;
    }
    return nullptr;
}

bool IsScrolling(const SceneObject& element) {
    const Ref<ScrollView> view = element.GetComponentInParent<ScrollView>();
    return view && view->IsMoving();
}

void CollectByPathEnd(SceneObject& object, std::string_view suffix, std::vector<Ref<SceneObject>>& found) {
    if (!object.IsActive()) return;
    // The leading slash in the suffix makes whole names match: "/OK" does not match
    // "/Menu/BookOK". Comparing the name first avoids building the path for most objects.
    if (suffix.ends_with(object.name) && ("/" + object.Path()).ends_with(suffix)) found.emplace_back(&object);
    for (const auto& child : object.ChildrenInPlace()) CollectByPathEnd(*child, suffix, found);
}

}  // namespace

std::optional<Vec2> ScreenPositionOf(SceneObject& element, Vec2 fraction) {
    const Ref<Canvas> canvas = element.GetComponentInParent<Canvas>();
    if (!canvas || !canvas->IsActiveAndEnabled()) return std::nullopt;
    const Ref<Rect> rect = element.GetComponent<Rect>();
    return canvas->WorldToScreen(element.TransformPoint(Vec3(rect ? rect->LocalArea().At(fraction) : Vec2(0), 0)));
}

bool IsShown(SceneObject& element) {
    const std::optional<Vec2> position = element.IsActiveInHierarchy() ? ScreenPositionOf(element) : std::nullopt;
    if (!position || !Area{{}, Screen::Size()}.Contains(*position) || element.WorldScale().x == 0) return false;
    const Ref<Canvas> canvas = element.GetComponentInParent<Canvas>();
    float alpha = 1;
    // Group alphas multiply up to and including the canvas object, so two nested groups at 0.3
    // give 0.09 and hide the element.
    for (Ref<SceneObject> above = &element; above && above->IsWithin(canvas->object); above = above->Parent()) {
        if (const Ref<CanvasGroup> group = above->GetComponent<CanvasGroup>()) alpha *= group->alpha;
        if (const Ref<Mask> mask = above->GetComponent<Mask>()) {
            const std::optional<Vec2> point = canvas->ScreenToLocal(*above, *position);
            if (!point || !mask->Window().Contains(*point)) return false;
        }
    }
    return alpha >= kFaintestAlpha;
}

std::optional<Vec2> ReachablePosition(SceneObject& element) {
    if (!IsShown(element) || IsScrolling(element) || !EventSystem::TakesPresses()) return std::nullopt;
    Vec2 fraction(0.5f);
    if (const Ref<Text> label = element.GetComponent<Text>()) {
        // Share of the rectangle the lines cover, capped at 1 for overflowing text; the lower
        // bound of 1 prevents division by zero.
        const Vec2 covered = glm::min(label->Lines().Size() / glm::max(Rect::Of(&element)->Size(), Vec2(1)), Vec2(1));
        // Lines covering 0.2 of the width are centred at 0.1 with an align fraction of 0, and at
        // 0.1 + 0.8 = 0.9 with 1.
        fraction = covered / 2.0f + (1.0f - covered) * label->align.fraction;
    }
    const std::optional<Vec2> position = ScreenPositionOf(element, fraction);
    const Ref<SceneObject> touched = position ? EventSystem::ObjectAt(*position) : nullptr;
    const Ref<Widget> reached = ControlOf(touched);
    if (!reached || !reached->IsInteractable()) return std::nullopt;
    // A caption may also lie beside its button in the tree, as long as it is drawn on it.
    const bool beside = !ControlOf(&element) && reached->object->Parent() == element.Parent() &&
                        reached->object->SiblingIndex() < element.SiblingIndex();
    // Besides such a caption, accepts a touch on the element's own nearest control or on a control
    // inside the element.
    return beside || reached == ControlOf(&element) || reached->object->IsWithin(&element) ? position : std::nullopt;
}

std::optional<Area> InkOnScreen(Text& label) {
    const Area room = Rect::Of(label.object)->LocalArea();
    const Area ink = label.InkArea();
    const Vec2 size = glm::max(room.Size(), Vec2(1e-3f));
    // Fractions may leave 0 to 1 when ink spills out: ink from -5 in a room of 0 to 100 gives
    // -0.05.
    const std::optional<Vec2> low = ScreenPositionOf(*label.object, (ink.min - room.min) / size);
    const std::optional<Vec2> high = ScreenPositionOf(*label.object, (ink.max - room.min) / size);
    if (!low || !high) return std::nullopt;
    // Sorts each axis again, since projection may swap which corner is lower.
    return Area{glm::min(*low, *high), glm::max(*low, *high)};
}

std::vector<Ref<Text>> ShownLabels() {
    std::vector<Ref<Text>> labels = Scenes::FindComponents<Text>();
    std::erase_if(labels, [](const Ref<Text>& label) {
        return !label->IsEnabled() || label->text.empty() || label->color.a < kFaintestAlpha ||
               !IsShown(*label->object);
    });
    return labels;
}

std::vector<Ref<SceneObject>> FindShownText(std::string_view text) {
    std::vector<Ref<SceneObject>> exact, partial;
    for (const Ref<Text>& label : ShownLabels()) {
        const std::string plain = label->PlainText();
        // Partial matches are kept apart and returned only if no label matches exactly.
        if (plain.find(text) != std::string::npos) (plain == text ? exact : partial).push_back(label->object);
    }
    return exact.empty() ? partial : exact;
}

std::vector<Ref<SceneObject>> FindByPathEnd(std::string_view path) {
    std::vector<Ref<SceneObject>> found;
    const std::string suffix = "/" + std::string(path);
    for (const Ref<SceneObject>& root : Scenes::Roots()) CollectByPathEnd(*root, suffix, found);
    return found;
}

}  // namespace hb
