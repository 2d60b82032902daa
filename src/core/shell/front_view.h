#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/area.h"

namespace hb {

/// Where the player sees text and controls now, as screen boxes in pixels, y up: the letters of every label and the
/// rectangle of every control that shows, cut to the masks and the screen that hold them, but for those under
/// `except`. A window (on a canvas over the screen, or on a canvas of its own over its page) hides what lies under
/// it, so while one is frontmost only its own count; a page of the lounge is a sheet in the room and hides nothing,
/// so there everything shown counts, the bars and the side menu with the page.
std::vector<Area> TextAndControlsInFront(const SceneObject& except);

/// How far up (positive) or down to move `area`, in pixels, to the place nearest it within `room` that keeps `gap`
/// from every one of `taken`: not at all where it stands free, else as far as `previous` where that is free, so that
/// it does not jump about, else the least way. Where no place is free, it goes to the one that covers the least of
/// them, the nearest such.
float NearestFreeMove(const Area& area, const std::vector<Area>& taken, const Area& room, float gap,
                      float previous = 0);

}  // namespace hb
