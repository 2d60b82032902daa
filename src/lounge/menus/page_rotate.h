#pragma once

#include "platform/scene/component.h"

namespace hb {

/// Stands a page on the lounge's ring, facing the camera, and sizes it so that its rectangle is the part of the screen
/// between the wealth bar and the bottom menu. A sub-page is a page of its own over the lounge: it keeps to the bars
/// that show with it, and reaches the screen's edge where it puts one away.
class PageRotate : public Component {
public:
    /// About the vertical axis. The page is in front when the room has turned as far the other way.
    float angle = 0;
    /// The distance from the ring's centre, before the correction for the screen's shape.
    float offset = 1140;
    /// It is seen from where the camera moves for a sub-page.
    bool subpage = false;

    void Describe(Bindings& bind) override;
    void OnStart() override;
    void OnLateUpdate() override;

private:
    void FitToView();

    Quat viewRotation;
    /// The bars' bands that the page was last fitted to.
    Vec2 fittedBands{-1};
};

/// Starts the scroll view on its object at the top.
class PageAtTop : public Component {
public:
    void OnStart() override;
};

/// Marks the picture that covers the way back from a match.
class PageIntermission : public Component {};

/// Marks an object whose animation is played by others.
class PlayAnimationHack : public Component {};

}  // namespace hb
