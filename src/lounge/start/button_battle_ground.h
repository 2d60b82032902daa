#pragma once

#include "core/signals/invoking_action.h"
#include "platform/scene/component.h"

namespace hb {

class Image;
class Text;

/// A button that asks for a match. The first one, on the start page, also shows how things stand with the coordinator
/// and the party; those of the arena pages never change.
class ButtonBattleGround : public Component {
public:
    static constexpr uint8_t kBattle = 0;
    static constexpr uint8_t kReady = 1;
    static constexpr uint8_t kNotReady = 2;
    static constexpr uint8_t kRejoin = 3;
    static constexpr uint8_t kSearching = 4;
    static constexpr uint8_t kWaitingForLeader = 5;
    static constexpr uint8_t kRestoringConnection = 8;
    static constexpr uint8_t kConnecting = 9;

    static inline Ref<ButtonBattleGround> Instance;
    /// A press has been accepted, and further ones are ignored.
    static inline bool buttonPressed = false;
    /// The player is back from a match, and may press the button in any state.
    static inline bool allowReconnect = false;

    /// The arena to ask for; 0 is any.
    int32_t id = 0;
    Ref<Text> textName;
    Ref<Text> textDesc;
    /// The coloured face.
    Ref<Image> imageButton;

    void SetButtonState(uint8_t index);
    uint8_t ButtonState() const { return buttonState; }
    void StartBattle();
    void StartOnBoarding();

    void Describe(Bindings& bind) override;
    void OnCreate() override;
    void OnEnable() override;

private:
    /// False when an earlier press still holds.
    bool TakePress();
    void EndUnansweredPress();

    uint8_t buttonState = kBattle;
    bool buttonIsActive = false;
    /// Why it takes no press now.
    std::string errorMessage;
    InvokingAction::Handle greyStateWarning;
};

}  // namespace hb
