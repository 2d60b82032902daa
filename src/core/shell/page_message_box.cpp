/*
 * Fills one modal dialog from a description and puts the lounge back when it goes. `Show` saves
 * the swipe state and time scale, locks the swipe, then deals out the actions that `Press` later
 * runs. A button without an action, or a close that the box permits, ends in `Cancel`, which only
 * hides the object. The restoring sits in `OnDisable`, so it happens however the object gets
 * hidden, and `shown` keeps saving and restoring paired.
 */
#include "core/shell/page_message_box.h"

#include "core/shell/canvas_lounge.h"
#include "core/shell/canvas_manager.h"
#include "platform/scene/bindings.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"

namespace hb {

void PageMessageBox::Describe(Bindings& bind) {
    HB_FIELDS(bind, textTitle, textMessage, buttons);
    HB_ACTIONS(bind, Close, Cancel);
}

void PageMessageBox::OnCreate() {
    Instance = this;
    for (size_t index = 0; index < buttons.size(); ++index) {
        buttons[index]->onClick.Add(this, [this, index] { Press(index); });
        usualCaptions.push_back(CaptionOf(index)->text);
    }
    actions.resize(buttons.size());
    // `shown` is still false here, so this hiding restores nothing.
    Cancel();
}

Ref<Text> PageMessageBox::CaptionOf(size_t button) const {
    return buttons[button]->object->Find("TextSmall")->GetComponent<Text>();
}

void PageMessageBox::Show(const MessageBox& messageBox) {
    // Over another box the state is that box's doing, and must not be what is restored.
    if (!std::exchange(shown, true)) {
        swipeDirection = CanvasManager::swipeDirection;
        timeScale = Time::Scale();
    }
    // Must follow the save above, or the locked state would be what `OnDisable` restores.
    CanvasManager::LockSwipe();
    if (messageBox.timeScale >= 0) Time::SetScale(messageBox.timeScale);
    closeSameAsOkay = messageBox.closeSameAsOkay;
    disableOutsideClickToClose = messageBox.disableOutsideClickToClose;
    id = messageBox._id;
    ArrangeButtons(messageBox);
    if (!messageBox.title.empty()) textTitle->text = messageBox.title;
    if (!messageBox.message.empty()) textMessage->text = messageBox.message;
    object->SetActive(true);
    EventSystem::HoldPresses();
}

// Actions are dealt by button index, not by the order in `buttonActive`: with {4, 1} and both
// actions set, button 1 gets `onClick0` and button 4 gets `onClick1`. If only `onClick1` is set,
// the lowest listed button gets it.
void PageMessageBox::ArrangeButtons(const MessageBox& messageBox) {
    std::vector<std::pair<MessageBoxClickAction, std::string>> offered;
    if (messageBox.onClick0) offered.emplace_back(messageBox.onClick0, messageBox.button0);
    if (messageBox.onClick1) offered.emplace_back(messageBox.onClick1, messageBox.button1);

    auto next = offered.begin();
    for (size_t index = 0; index < buttons.size(); ++index) {
        const bool listed = std::ranges::count(messageBox.buttonActive, index) > 0;
        buttons[index]->object->SetActive(listed);
        // Wiped on every button, so no action or caption of an earlier box survives.
        actions[index] = nullptr;
        CaptionOf(index)->text = usualCaptions[index];
        if (!listed || next == offered.end()) continue;
        actions[index] = next->first;
        if (!next->second.empty()) CaptionOf(index)->text = next->second;
        ++next;
    }
}

void PageMessageBox::Press(size_t button) {
    // Copies, because the action may show the next box.
    if (const MessageBoxClickAction action = actions[button]) {
        action(std::string(id));
    } else {
        Cancel();
    }
}

void PageMessageBox::Close() {
    if (disableOutsideClickToClose) return;
    // Cleared first, because the action may itself call `Close`.
    if (std::exchange(closeSameAsOkay, false)) Press(0);
    Cancel();
}

void PageMessageBox::OnDisable() {
    if (!std::exchange(shown, false)) return;
    CanvasManager::swipeDirection = swipeDirection;
    CanvasLounge::Untouched();
    Time::SetScale(timeScale);
}

}  // namespace hb
