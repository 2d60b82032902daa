#pragma once

#include "platform/scene/template.h"

namespace hb {

class Image;
class InteractableTank;
class RawImage;
class Text;

/// Makes the camera follow one tank.
class FollowPlayer : public Component {
public:
    /// The enlarged portrait of the button that was pressed last.
    static inline Ref<RawImage> selectedFollowPlayer;

    Ref<SceneObject> tankTransform;
    Ref<Text> username;
    Ref<RawImage> tankImage;
    Ref<Image> backgroundImage;

    void Click();

    void Describe(Bindings& bind) override;
};

/// For a player whose base has fallen: a button for each tank that is still in the match.
class FollowPlayers : public Component {
public:
    Template buttonTemplate;
    /// The parent of the buttons.
    Ref<SceneObject> list;
    /// The buttons made since the last refresh.
    uint8_t index = 0;

    void Refresh();
    void AddFollowPlayerToList(const InteractableTank& tank);

    void Describe(Bindings& bind) override;
    void OnStart() override;
};

}  // namespace hb
