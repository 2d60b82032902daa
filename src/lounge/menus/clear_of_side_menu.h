#pragma once

#include "platform/scene/component.h"

namespace hb {

/// Keeps a sub-page's element, stretched across it with the same margin on both sides, clear of the start page's side
/// menu where the menu stays shown beside the sub-page and its columns stand level with the element: its margins grow
/// as far as the columns reach in, and are its own again where they do not. So every sub-page has one width rule,
/// whichever of them leaves the side menu shown and on whatever screen.
class ClearOfSideMenu : public Component {
public:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    /// The margin that the scene gives it, in its parent's units.
    float ownMargin = 0;
};

}  // namespace hb
