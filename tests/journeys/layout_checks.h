#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/area.h"

// What every page must keep to on every screen shape, checked by what is on the screen.
namespace hb {

class Text;

/// Pixels that an edge may be off by, for rounding and outlines.
constexpr float kSlack = 2;

/// Where a label's letters are drawn, even where they leave its rectangle.
std::optional<Area> LettersBox(Text& label);
/// Whether `inner` runs out of `outer`, along the axes that are checked.
bool RunsOut(const Area& inner, const Area& outer, glm::bvec2 axes);

/// Whether a check looks at an element that is shown: the ones that a player sees in front.
using InView = std::function<bool(SceneObject&)>;

/// The faults of what is in view: a label's letters or a button cut by the screen or by a mask that holds it (a
/// scrolling list is cut along the way it scrolls by design, not across it), and two labels that lie on each other.
std::vector<std::string> LayoutFaults(const InView& inView);

}  // namespace hb
