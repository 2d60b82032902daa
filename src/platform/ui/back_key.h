#pragma once

#include "platform/async/event.h"
#include "platform/scene/component.h"

namespace hb {

class Button;

/// Makes its object a page, box or overlay that the device's back key closes while it is shown. The key goes to the
/// frontmost shown one, in the order in which they are drawn, and to no other: so a box closes before the page under
/// it, and a page before the lounge. One without a button or an action only holds the key, for what cannot be left.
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

    /// What the back key does to this page.
    void Press();
    void Describe(Bindings& bind) override;
};

}  // namespace hb
