/*
 * Keeps the chat rows in step with a subscription to the coordinator. `socialEnabled` is set on
 * subscribing and cleared on disabling, and messages are taken only in between. They arrive
 * through the coordinator's event at AddUserText, which refreshes a known row or builds a new one
 * and drops the oldest when there are too many. Typed text goes the other way, from OnUpdate
 * through Send, and adds no row itself.
 */
#include "backend/social/page_chat.h"

#include <algorithm>

#include "backend/coordinator/game_coordinator.h"
#include "core/shell/canvas_lounge.h"
#include "core/signals/invoking_action.h"
#include "lounge/audio/audio_2d.h"
#include "lounge/wealth/text_time_ago.h"
#include "platform/input/input.h"
#include "platform/scene/bindings.h"
#include "platform/text/utf8.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/input_field.h"
#include "platform/ui/widgets/scroll_view.h"

namespace hb {
namespace {

/// Long enough for the new row to have been laid out.
constexpr int32_t kScrollAfterRowMs = 60;

void ScrollToBottom(ScrollView& view) {
    view.SetVerticalNormalizedPosition(0);
    view.SetHorizontalNormalizedPosition(0);
}

}  // namespace

void PageChat::Describe(Bindings& bind) {
    HB_FIELDS(bind, scrollRekt, chatTransform, rowTemplate, txtInput);
    HB_ACTIONS(bind, Say);
}

void PageChat::OnStart() {
    // Until this is set, OnEnable does nothing, so the first subscription is made here and later
    // ones on enabling.
    initialized = true;
    Subscribe();
    if (const auto& coordinator = GameCoordinator::Instance) {
        coordinator->EventOnSocialChatMessage.Add(this, &PageChat::AddUserText);
        // Calls the coordinator directly, because Subscribe would return at once while
        // `socialEnabled` is still true from before the reconnect.
        coordinator->EventOnConnectionEstablish.Add(this, [this] {
            if (socialEnabled) GameCoordinator::Instance->SocialChatSubscribe();
        });
    }
    txtInput->object->SetActive(false);
}

void PageChat::OnEnable() {
    if (initialized) Subscribe();
}

void PageChat::Subscribe() {
    // Without a coordinator the flag stays false, so the next enabling tries again.
    if (socialEnabled || !GameCoordinator::Instance) return;
    GameCoordinator::Instance->SocialChatSubscribe();
    socialEnabled = true;
    ScrollToBottom(*scrollRekt);
}

void PageChat::OnDisable() {
    // Its keyboard goes with the page, which is left by a swipe or hidden for a match, so that it neither covers the
    // lounge's menu on another page nor sends later from there.
    if (keyboard) keyboard->Cancel();
    keyboard.reset();
    keyboardActive = false;
    // A page that never subscribed owes no unsubscribe and has no rows; the keyboard above is
    // dropped either way.
    if (!socialEnabled) return;
    if (GameCoordinator::Instance) GameCoordinator::Instance->SocialChatUnsubscribe();
    for (const auto& [msgId, shown] : chatMessages) {
        if (shown.chatObject) shown.chatObject->Destroy();
    }
    chatMessages.clear();
    socialEnabled = false;
}

void PageChat::OnDestroy() {
    // The coordinator outlives every lounge.
    if (const auto& coordinator = GameCoordinator::Instance) {
        // Both events were given handlers bound to this page in OnStart; left in place, they would
        // be called on a destroyed component.
        coordinator->EventOnSocialChatMessage.RemoveAll(this);
        coordinator->EventOnConnectionEstablish.RemoveAll(this);
    }
}

void PageChat::AddUserText(const ChatLine& received) {
    // An inactive page has unsubscribed; what still arrives was sent before the coordinator heard of it.
    if (!socialEnabled) return;
    // The same message id can arrive again, for instance after a new subscription. It must not
    // make a second row or take a new arrival number.
    if (const auto known = chatMessages.find(received.msgId); known != chatMessages.end()) {
        ChatMessage& shown = known->second;
        // The server's age of the line is as fresh as it gets.
        shown.timeAgo = received.msAgo;
        // A missing row is built again, a hidden one gets its new age before it is shown, and a
        // visible one is left as it is.
        if (!shown.chatObject) {
            shown.chatObject = MakeRow(shown);
        } else if (!shown.chatObject->IsActive()) {
            shown.chatObject->FindDescendant("TextTimeAgo")->GetComponent<TextTimeAgo>()->SetAge(shown.timeAgo);
            shown.chatObject->SetActive(true);
        }
        return;
    }
    ChatMessage& shown = chatMessages[received.msgId];
    shown = {.from = received.from,
             .tankId = received.tankId,
             .skinId = received.skinId,
             .timeAgo = received.msAgo,
             .id = ++s_newId,
             .gcId = received.gcId,
             .message = received.msg};
    // Must follow the assignment above, which would otherwise overwrite the row's reference and
    // leave MakeRow empty fields to read.
    shown.chatObject = MakeRow(shown);
    InvokingAction::Execute(this, [this] { ScrollToBottom(*scrollRekt); }, kScrollAfterRowMs);
    // The 21st message brings the count to 21 and removes one. The newcomer has the highest
    // arrival number, so it is not the one removed.
    if (chatMessages.size() > kMessagesShown) RemoveOldest();
}

Ref<SceneObject> PageChat::MakeRow(const ChatMessage& shown) const {
    const Ref<SceneObject> row = rowTemplate.InstantiateInactive(chatTransform.Get());
    row->FindDescendant("TextUsername")->GetComponent<Text>()->text = shown.from + "    ";
    row->FindDescendant("TextTimeAgo")->GetComponent<TextTimeAgo>()->SetAge(shown.timeAgo);
    row->FindDescendant("Text")->GetComponent<Text>()->text = shown.message;
    row->SetActive(true);
    return row;
}

void PageChat::RemoveOldest() {
    // The map is sorted by message id, which need not follow arrival. If id 40 came first and id
    // 39 second, 40 goes first. The map must not be empty, as the result is used unchecked.
    const auto oldest = std::ranges::min_element(chatMessages, {}, [](const auto& entry) { return entry.second.id; });
    if (oldest->second.chatObject) oldest->second.chatObject->Destroy();
    chatMessages.erase(oldest);
}

void PageChat::Say() {
    Audio2D::PlayOneShot(Audio2D::kPick);
    CanvasLounge::Untouched();
    keyboard = Keyboard::Open();
    keyboardActive = keyboard != nullptr;
}

void PageChat::OnUpdate() {
    if (!txtInput->GetText().empty() && Input::KeyPressed(Key::Enter)) {
        Send(txtInput->GetText());
        txtInput->SetText("");
    }
    if (!keyboard || !keyboard->IsDone() || !keyboardActive) return;
    // The text is copied before the keyboard is released, and clearing the flag makes each opening
    // send at most once.
    keyboardActive = false;
    const std::string typed = keyboard->GetText();
    keyboard.reset();
    if (typed.empty()) return;
    Audio2D::PlayOneShot(Audio2D::kConfirm);
    Send(typed);
    txtInput->SetText("");
}

void PageChat::Send(const std::string& text) const {
    if (GameCoordinator::Instance) {
        // A text of 200 characters goes out as its first 150.
        GameCoordinator::Instance->SocialChatMessage(std::string(FirstCharacters(text, kLongestLine)));
    }
}

}  // namespace hb
