#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/area.h"

// Finds things on the screen the way a player would see them.
namespace hb {

class Text;

/// The screen position of a point of an element's rectangle, wherever that is; none when no camera shows its canvas.
std::optional<Vec2> ScreenPositionOf(SceneObject& element, Vec2 fraction = {0.5f, 0.5f});
/// Active and not faded out, with its middle on the screen and inside every mask above it.
bool IsShown(SceneObject& element);
/// Where to tap so that the touch reaches the element's control: the middle, or the middle of a label's letters.
std::optional<Vec2> ReachablePosition(SceneObject& element);

std::vector<Ref<Text>> ShownLabels();
/// Where a label's letters, their outline included, lie on the screen; none when no camera shows its canvas.
std::optional<Area> InkOnScreen(Text& label);
/// The shown labels that read exactly `text` or, when there is none, contain it.
std::vector<Ref<SceneObject>> FindShownText(std::string_view text);
/// The active objects whose path ends in `path`.
std::vector<Ref<SceneObject>> FindByPathEnd(std::string_view path);

}  // namespace hb
