#pragma once

#include "core/shell/swipe_direction.h"
#include "platform/scene/component.h"

namespace hb {

class Button;
class Text;

using MessageBoxClickAction = std::function<void(const std::string& id)>;

/// Describes a box to show.
struct MessageBox {
    /// Passed to the actions.
    std::string _id;
    /// An empty title or message keeps the page's.
    std::string title;
    std::string message;
    /// While the box shows; below 0 leaves the time scale alone.
    float timeScale = -1;
    /// They go to the buttons that are shown, in order. An action closes the box itself if it wants to; a button
    /// without one just closes it.
    MessageBoxClickAction onClick0;
    MessageBoxClickAction onClick1;
    /// The indices of the buttons to show: 0 okay, 1 cancel, 2 timer, 3 gems, 4 go on.
    std::vector<uint8_t> buttonActive;
    /// Captions for the buttons that get the actions; empty gives a button its usual one.
    std::string button0;
    std::string button1;
    /// A tap outside presses button 0.
    bool closeSameAsOkay = false;
    bool disableOutsideClickToClose = false;
};

/// The one modal dialog. A box that is shown over another replaces it.
class PageMessageBox : public Component {
public:
    static inline Ref<PageMessageBox> Instance;

    Ref<Text> textTitle;
    Ref<Text> textMessage;
    /// Each has its caption in a child "TextSmall".
    std::vector<Ref<Button>> buttons;
    /// What hiding the page restores.
    float timeScale = 1;
    SwipeDirection swipeDirection = SwipeDirection::Idle;

    /// The box takes no tap, on its buttons or outside, until it has been on the screen for a moment: a player busy
    /// tapping at what was there would otherwise answer it unread.
    void Show(const MessageBox& messageBox);

    /// Closes it as the back key and a tap outside do, which the box may forbid.
    void Close();
    void Cancel() { object->SetActive(false); }
    /// Closes the box only if it is still the one with this `_id`, for a caller whose question has lost its point.
    void CancelIfShowing(const std::string& boxId) {
        if (shown && id == boxId) Cancel();
    }
    bool IsShown() const { return shown; }

    void Describe(Bindings& bind) override;
    void OnCreate() override;
    void OnDisable() override;

private:
    Ref<Text> CaptionOf(size_t button) const;
    void ArrangeButtons(const MessageBox& messageBox);
    void Press(size_t button);

    bool shown = false;
    bool closeSameAsOkay = false;
    bool disableOutsideClickToClose = false;
    std::string id;
    /// By button.
    std::vector<MessageBoxClickAction> actions;
    std::vector<std::string> usualCaptions;
};

}  // namespace hb
