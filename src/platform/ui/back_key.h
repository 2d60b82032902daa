#pragma once

#include <utility>
#include <vector>

#include "platform/async/event.h"
#include "platform/scene/component.h"

namespace hb {

class Button;

/// Makes its object a page, box or overlay that the device's back key closes while it is shown. The key goes to the
/// frontmost shown one, in the order in which they are drawn, and to no other: so a box closes before the page under
/// it, and a page before the lounge. One without a button or an action only holds the key, for what cannot be left.
/// A page that shows a deeper part of itself in place of another steps into it here, so that the key goes back up one
/// level at a time, as it does from a page to the one that opened it.
class BackKey : public Component {
public:
    /// The page's own close or back button, pressed as a finger would, so that the key does just what it does.
    Ref<Button> button;
    /// Raised when there is no button.
    Event<> onBack;

    /// The one that the back key reaches now, if any.
    static Ref<BackKey> Frontmost();
    /// Hands this frame's back key, if it was pressed, to the frontmost one. The frame loop calls it.
    static void Update();

    /// What the back key does to this page: it steps back out of the last part stepped into, or else closes it.
    void Press();
    /// Shows `inner` in place of `outer`, both parts of this page, as a level below it: the back key then comes back
    /// to `outer` before it closes the page. The way back is forgotten when the page is put away.
    void StepInto(Ref<SceneObject> outer, Ref<SceneObject> inner);
    /// Forgets the way back, for a page that shows a part afresh.
    void ClearTrail() { trail.clear(); }
    bool HasTrail() const { return !trail.empty(); }

    void Describe(Bindings& bind) override;
    void OnDisable() override { ClearTrail(); }

private:
    /// Each step: the part left, and the part shown in its place.
    std::vector<std::pair<Ref<SceneObject>, Ref<SceneObject>>> trail;
};

}  // namespace hb
