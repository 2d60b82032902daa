#pragma once

#include "platform/scene/component.h"

namespace hb {

class Button;
class InputField;

/// A window in which the player writes to the developers.
class PageFeedback : public Component {
public:
    Ref<Button> button;
    Ref<InputField> inputField;
    Ref<SceneObject> window;

    /// Sends the message and closes. After a failure the window stays, with the message and without its button.
    Task<> Submit();

    void Describe(Bindings& bind) override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace hb
