#pragma once

#include <map>

#include "platform/scene/component.h"
#include "platform/ui/area.h"

namespace hb {

/// Lays out the passing panels of the match's HUD (the tutorial's hint, banners, the respawn count, notes and the
/// toast) together, so that each shows whole: a panel stands where its content puts it, unless it would cover one
/// that comes before it; then it moves up or down, the least way, to where it covers none, between the HUD's top bar
/// and its ability bar.
class TransientPanels : public Component {
public:
    /// The match's own panels, in the order in which they keep their places. The tutorial's hints come before them
    /// all, and the toast after.
    std::vector<Ref<SceneObject>> panels;
    /// Keeps clear of these, which never move.
    Ref<SceneObject> topBar;
    Ref<SceneObject> abilityBar;

    void Describe(Bindings& bind) override;
    void OnDisable() override;
    void OnLateUpdate() override;

    /// Where a panel, at `area`, goes to cover none of `taken`, within `room` where it can: the least move up or
    /// down. Areas are the screen's, y up.
    static float LeastMove(const Area& area, const std::vector<Area>& taken, const Area& room, float gap);
    /// Where the shown panels lie now, at their full size.
    std::vector<Area> ShownAreas() const;

private:
    /// Every panel, in order; the tutorial's and the toast live outside the match's canvas.
    std::vector<Ref<SceneObject>> All() const;
    /// Puts every panel back where its content puts it.
    void ReturnHome();

    /// The places that the content gives the panels, by object.
    std::map<const SceneObject*, Vec2> home;
};

}  // namespace hb
