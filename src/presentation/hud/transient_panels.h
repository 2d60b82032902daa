#pragma once

#include <map>
#include <optional>
#include <set>

#include "platform/scene/component.h"
#include "platform/ui/area.h"

namespace hb {

/// Lays out the passing panels of the match's HUD (the tutorial's tour and hint, banners, the respawn count, notes
/// and the toast) together, so that each shows whole: a panel stands where its content puts it, unless it would cover
/// one that comes before it, the minimap, the lag note, the emote buttons, any of the player's own tank, or a bar or
/// another tank over the arena; then it moves up or down, the least way, to where it covers none, between the HUD's top
/// bar (with the clock) and its ability bar. Where no such place is free of the bars and other tanks, it keeps clear of
/// the rest alone, and takes no place that leaves a later panel none; where none is free of those, it gives up the own
/// tank, then the minimap and the lag note, and the emote buttons last, one at a time, but never the other panels.
/// A panel takes its place as it shows, and keeps it while it shows: the bars and tanks that drive under it later do
/// not move it, for a panel that hops after them is harder to read than one that stays. It moves again only where what
/// it never covers comes to lie there, or where keeping its place would leave a later panel none. The tutorial's tour
/// and hints are the exception: they are placed afresh every frame, for what the camera brings under them is the
/// structures whose bars they must not hide, and the tour's steps also keep clear of the structures themselves where
/// there is room.
class TransientPanels : public Component {
public:
    /// The match's own panels, in the order in which they keep their places. The tutorial's tour and hints come
    /// before them all, and the toast after.
    std::vector<Ref<SceneObject>> panels;
    /// Keeps clear of these, which never move.
    Ref<SceneObject> topBar;
    Ref<SceneObject> abilityBar;
    /// The panels that take the ability bar's place at the foot of the screen while they show, such as the follow list
    /// once the own base has fallen. They never move, and the passing panels keep clear of them as of the ability bar.
    std::vector<Ref<SceneObject>> footPanels;

    void Describe(Bindings& bind) override;
    void OnDisable() override;
    void OnLateUpdate() override;

    /// Where a panel, at `area`, goes to cover none of `taken`: no move, else within `room` the `previous` move, else
    /// the least move up or down; none where no place is free. Areas are the screen's, y up.
    static std::optional<float> LeastMove(const Area& area, const std::vector<Area>& taken, const Area& room, float gap,
                                          float previous = 0);
    /// Where the shown panels lie now, at their full size.
    std::vector<Area> ShownAreas() const;

private:
    /// Where the ability bar and the shown foot panels lie.
    std::vector<Area> Foot() const;
    /// Where the player looks on the screen: the tank that the camera follows, else the middle of `room`.
    static Vec2 Focus(const Area& room);
    /// The tutorial's tour steps and the holder of its hints, which keep clear of the structures too where they can.
    static std::vector<Ref<SceneObject>> TutorialPanels();
    /// Where the standing structures lie on the screen.
    static std::vector<Area> StructureBodies();
    /// Every panel, in order; the tutorial's and the toast live outside the match's canvas.
    std::vector<Ref<SceneObject>> All() const;
    /// Puts every panel back where its content puts it.
    void ReturnHome();

    /// The places that the content gives the panels, by object.
    std::map<const SceneObject*, Vec2> home;
    /// How far each panel was moved from there, in pixels, at the last layout.
    std::map<const SceneObject*, float> moved;
    /// The panels that showed at the last layout, which keep their places.
    std::set<const SceneObject*> placed;
};

}  // namespace hb
