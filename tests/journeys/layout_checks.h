#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/area.h"

// What every page must keep to on every screen shape, checked by what is on the screen.
namespace hb {

class JourneyDriver;
class RawImage;
class Text;

/// Pixels that an edge may be off by, for rounding and outlines.
constexpr float kSlack = 2;

/// Where a label's letters are drawn, even where they leave its rectangle.
std::optional<Area> LettersBox(Text& label);
/// Where a rendered picture shown by `image`, such as a tank portrait, is not see-through, on the screen; none when
/// it is see-through throughout or not rendered.
std::optional<Area> DrawnPartOnScreen(RawImage& image);
/// Whether `inner` runs out of `outer`, along the axes that are checked.
bool RunsOut(const Area& inner, const Area& outer, glm::bvec2 axes);

/// Whether a check looks at an element that is shown: the ones that a player sees in front.
using InView = std::function<bool(SceneObject&)>;

/// The faults of what is in view: a label's letters or a button cut by the screen or by a mask that holds it (a
/// scrolling list is cut along the way it scrolls by design, not across it), and two labels that lie on each other.
std::vector<std::string> LayoutFaults(const InView& inView);

/// The faults of the toast's place: where it shows, it lies between the bars in view (the wealth bar and the bottom
/// menu; a box in front dims them with the lounge, and then only a notch is kept), and covers no label's letters and
/// no control in view, but for its own, and lies wholly off the panel of a box in front or wholly within it, clear of
/// its frame; where the screen between them leaves it a free place, it takes one no farther
/// from where its anchors put it than the nearest; where none is free at its width, no narrower toast (its lines
/// wrapping, down to the least width that reads, kept the gap from what flanks it) would find one; where none is
/// free at all, it covers no title (a heading's letters) and no
/// control of the box in front where a place leaves them all clear, and no more than it must of the rest, a control
/// counting for more than text but one taller than the toast for less, and then no more of the box's frame, and it
/// keeps its gap from what it stands beside where a place that covers no more does. Found by trying every place up
/// and down the screen. A box in front is the frontmost page while the lounge is out of view.
std::vector<std::string> ToastFaults(const InView& inView);

/// Every label in view reads on what lies under it: an outlined one has solid letters and an outline that stands out
/// from them, and any other, a caption or body text, stands out from what is drawn under its letters, as the player
/// sees it (faded with what holds it), and is as tall as a caption. Draws one frame without the labels, to see what is
/// under them.
void ExpectLabelsLegible(JourneyDriver& journey, const std::string& name, const InView& inView);

}  // namespace hb
