#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/area.h"

namespace hb {

/// How much it matters that nothing covers a part of the screen: a title (a heading's letters) and a control of a
/// window in front most, for the window waits on the player's answer and has few of them, then any other control, then
/// any other text. Pictures and empty panels do not count: a toast may lie on them. The panel of a window in front is
/// of its own kind: a toast lies wholly off it or wholly within it, clear of its frame, for one that lies across its
/// edge hides the window's outline and looks stuck onto it; where neither can be, it hides as little of the frame as
/// the rest lets it. A row of a list over the lounge (the card that holds an item) is kept clear too, so that a toast
/// beside it keeps its gap from the card and not only from what the card holds, but covering it counts little: what
/// it holds counts on its own.
enum class Importance : uint8_t { kText, kRow, kControl, kTitle, kWindowControl, kWindowPanel };

/// Letters or a control that the player sees, as a screen box in pixels, y up.
struct ShownPart {
    Area box;
    Importance importance = Importance::kText;
};

/// Where the player sees text and controls now: the letters of every label and the rectangle of every control that
/// shows, cut to the masks and the screen that hold them, but for those under `except`. A window (on a canvas over the
/// screen, or on a canvas of its own over its page) hides what lies under it, so while one is frontmost only its own
/// count; a page of the lounge is a sheet in the room and hides nothing, so there everything shown counts, the bars
/// and the side menu with the page, and the rows of its lists. A window's panels come too: the outermost shapes in it
/// that keep touches from what lies behind, but for one that spans the screen to catch the taps beside the window.
std::vector<ShownPart> TextAndControlsInFront(const SceneObject& except);

/// The screen in pixels, y up, that what shows in passing keeps to: all of it but the bands of the bars over the lounge
/// (the wealth bar and the bottom menu) that show in front, and a notch. A window's veil dims the bars with the lounge,
/// so while one lies over them they leave their room to it.
Area RoomInFront();

/// Whether `area` keeps `gap`, up and down, from every one of `taken`; from a window's panel it may instead lie within
/// it, `gap` inside its edge all round.
bool StandsFree(const Area& area, const std::vector<ShownPart>& taken, float gap);

/// How far up (positive) or down to move `area`, in pixels, to the place nearest it within `room` that keeps `gap`
/// from every one of `taken`: not at all where it stands free, else as far as `previous` where that is free, so that
/// it does not jump about, else the least way. Where no place is free, it goes to the one that covers the least that
/// matters, the nearest such: no title or control of a window in front where any place leaves them all clear, the least
/// of them otherwise, and then the least of the rest, a control counting for more than text but one taller than the
/// area, like a row of a list, for less, for the area hides only a band of it and what it holds counts on its own;
/// then the least of the
/// frame of a window's panel, and then the one that keeps the most of `gap` from what it stands beside.
float NearestFreeMove(const Area& area, const std::vector<ShownPart>& taken, const Area& room, float gap,
                      float previous = 0);

}  // namespace hb
