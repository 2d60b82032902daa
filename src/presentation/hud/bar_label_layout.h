#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/ui/area.h"

namespace hb {

class SceneObject;
class Text;

/// Keeps what floats over the arena readable: a bar lies whole within the screen while its owner shows on it, and not
/// at all while it does not; a bar's message stays on the screen, off the HUD's buttons and off the other bars' names,
/// no bar slips under the match's top bar, the minimap, the lag note, the emote buttons, the ability bar or a passing
/// panel, and no bar, a tank's or a structure's, lies over another's. It works on the screen, once a frame, after the
/// bars have turned. A tank's emote goes with its bar, above the name. The damage numbers keep off the same areas.
class BarLabelLayout {
public:
    /// Where an element's rectangle lies on the screen; none while its canvas is not shown.
    static std::optional<Area> ScreenAreaOf(SceneObject& element);
    /// Where a label's letters lie on the screen, their outline included.
    static std::optional<Area> InkOf(Text& label);
    static bool Overlap(const Area& one, const Area& other);
    /// The least move, down, up or to either side, that takes an area off all of `taken` and takes no more of it off
    /// the screen than already is, of those that `allowed` lets through; none when there is no such move near.
    static std::optional<Vec2> LeastMove(const Area& area, const std::vector<Area>& taken,
                                         const std::function<bool(Vec2)>& allowed = {});

    /// Puts every bar's parts back where their template has them, then moves those that would be covered.
    static void Arrange();

    /// The shown parts of the top bar (the exit and the clock, and the leaderboard when there is one), and what hangs
    /// below it: the minimap and the lag note.
    static std::vector<Area> TopBar();
    /// The shown emote and ability buttons.
    static std::vector<Area> Controls();
    /// Where the shown bars lie now, each with its name and emote, and their messages.
    static std::vector<Area> Bars();
    /// Where the shown bars and their messages would lie at the last layout without the passing panels: the panels
    /// make room for them there, and a bar gives way to a panel only where it found none.
    static inline std::vector<Area> wanted;
    /// Where the meshes of a thing in the arena, such as a tank, lie on the main camera's screen; none when nothing of
    /// it shows.
    static std::optional<Area> BodyOf(SceneObject& thing);

private:
    /// Moves an element of a world canvas by a distance in pixels.
    static void Shift(SceneObject& element, Vec2 pixels);
};

}  // namespace hb
