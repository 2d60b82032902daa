/*
 * Mirrors the player's chest table into a row of slots and takes a chest from locked, through a
 * timer or a gem payment, to opened. Refresh fills the slots; Click either opens a chest whose
 * time is up or shows a dialog whose buttons lead to RequestOpening. The reply then removes the
 * chest and hands it to the loot page, or starts its timer, in slot and table alike. The
 * count-down labels share one secondsUntil, which suits a row with one running timer.
 */
#include "lounge/chests/my_loot_slots.h"

#include "lounge/shop/page_shop.h"

#include <fmt/format.h>

#include "core/data/data.h"
#include "core/login/login.h"
#include "core/shell/canvas_lounge.h"
#include "core/shell/canvas_manager.h"
#include "core/shell/page_message_box.h"
#include "core/tables/tables.h"
#include "core/web/lounge_reply.h"
#include "core/web/lounge_request.h"
#include "lounge/chests/chest_kinds.h"
#include "lounge/chests/my_loot_slot.h"
#include "lounge/chests/page_loot_box.h"
#include "platform/async/clock.h"
#include "platform/io/log.h"
#include "platform/io/records.h"
#include "platform/scene/bindings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace hb {
namespace {

constexpr const char* kCountdownInvoke = "Countdown";
constexpr float kLockedAlpha = 0.5F;
constexpr float kPunchScale = 1.31F;
constexpr float kPunchSeconds = 1.91F;
/// The server counts a little ahead, so that a chest never reads "Open" before the server would open it.
constexpr int32_t kSafetySeconds = 3;

void Tint(Ref<MyLootSlot> slot, float alpha) { slot->image->color = {1, 1, 1, alpha}; }

void ShowInShop() {
    if (PageShop::Instance) PageShop::Instance->GotoGems();
}

}  // namespace

void MyLootSlots::Describe(Bindings& bind) {
    HB_FIELDS(bind, myLootSlots, textCountdowns);
    HB_ACTIONS(bind, Click);
}

// Refresh comes first because it sets secondsUntil for the count-down and the slot types that
// LootBoxPunch tests.
void MyLootSlots::OnEnable() {
    init = true;
    Refresh();
    if (!IsInvoking(kCountdownInvoke)) InvokeRepeating(kCountdownInvoke, 0, 1, [this] { Countdown(); });
    LootBoxPunch();
}

// The ticks missed while disabled don't matter: the Refresh in OnEnable works out a timed chest's
// remaining seconds from the clock again.
void MyLootSlots::OnDisable() { CancelInvoke(kCountdownInvoke); }

// Server time now is its last timestamp plus the whole seconds the local clock has counted since.
// With open 1000, a timestamp of 900 and 40 seconds passed, the result is 1000 - 900 - 40 + 3 =
// 63.
int32_t MyLootSlots::SecondsUntil(int32_t open) {
    const auto sinceReply = static_cast<int32_t>((Clock::Milliseconds() - Login::serverTimestampReceivedMs) / 1000);
    return open - Data::game.serverTimestamp - sinceReply + kSafetySeconds;
}

void MyLootSlots::Refresh(std::optional<std::vector<DataMyLoot>> myLoots) {
    if (myLoots) MyLootIO::data = std::move(*myLoots);
    // All slots are emptied first, since an empty _id is what marks a slot as free in the search
    // below. Chests beyond the last slot stay in the table undrawn.
    for (const Ref<MyLootSlot>& slot : myLootSlots) CleanupSlot(slot);
    for (const DataMyLoot& chest : MyLootIO::data) {
        const auto free =
            std::ranges::find_if(myLootSlots, [](const Ref<MyLootSlot>& slot) { return slot->_id.empty(); });
        if (free == myLootSlots.end()) break;
        const Ref<MyLootSlot>& slot = *free;
        slot->_id = chest._id;
        slot->type = chest.type;
        slot->open = chest.open;
        slot->image->LoadSprite(ChestPicture(chest.type));
        if (chest.open != 0) {
            secondsUntil = SecondsUntil(chest.open);
            Tint(slot, 1);
        } else {
            Tint(slot, kLockedAlpha);
        }
        slot->textCounter->object->SetActive(chest.open != 0);
        slot->SetActive(true);
    }
}

void MyLootSlots::CleanupSlot(Ref<MyLootSlot> myLootSlot) {
    myLootSlot->_id.clear();
    myLootSlot->type = 0;
    myLootSlot->open = 0;
    myLootSlot->SetActive(false);
    Tint(myLootSlot, kLockedAlpha);
    myLootSlot->textCounter->object->SetActive(false);
}

// Type 0, as CleanupSlot leaves it, means there is no chest to animate. A punch still running is
// left to finish, so that two never scale one picture at once. kSlots bounds the loop too, because
// the tween ids sit in a fixed array.
void MyLootSlots::LootBoxPunch() {
    for (size_t i = 0; i < myLootSlots.size() && i < kSlots; ++i) {
        const Ref<MyLootSlot>& slot = myLootSlots[i];
        if (slot->type == 0 || Tween::IsRunning(_tweenMyLootSlotsID[i])) continue;
        _tweenMyLootSlotsID[i] =
            Tween::Scale(slot->image->object, kPunchScale, kPunchSeconds).SetEase(Ease::Punch).Id();
    }
}

void MyLootSlots::Click(int slotIndex) {
    if (slotIndex < 0 || static_cast<size_t>(slotIndex) >= myLootSlots.size()) return;
    const Ref<MyLootSlot> slot = myLootSlots[slotIndex];
    if (slot->_id.empty()) return;
    const DataLoot* kind = FindRow(LootIO::data, &DataLoot::type, slot->type);
    // Kept as a member because the dialog is answered later, and OpenInstantlyByGems needs the
    // price then. A type without a table row gets a default DataLoot.
    activeLootBox = kind ? *kind : DataLoot{};

    MessageBox box{._id = slot->_id,
                   .title = "Open Space Chest",
                   .message = "Open over Time or Instantly by Gems",
                   .buttonActive = {3}};
    // A chest counts here from the start of its timer until its slot is emptied. While one counts,
    // the dialog offers gems only.
    const bool aTimerRuns =
        std::ranges::any_of(myLootSlots, [](const Ref<MyLootSlot>& each) { return each->open > 0; });
    const MessageBoxClickAction byGems = [this](const std::string& id) { OpenInstantlyByGems(id); };
    if (!aTimerRuns && slot->open < 1) {
        box.onClick0 = [this](const std::string& id) { OpenByTimer(id); };
        box.button0 = SetTime(activeLootBox.opentime);
        box.onClick1 = byGems;
        box.button1 = SetGems(activeLootBox.openGems);
        box.buttonActive = {2, 3};
    } else {
        box.onClick0 = byGems;
        box.button0 = SetGems(activeLootBox.openGems);
    }

    if (slot->open != 0) {
        secondsUntil = SecondsUntil(slot->open);
        if (secondsUntil < 0) {
            CanvasManager::LockSwipe();
            if (PageLootBox::Instance) PageLootBox::Instance->OpenLootBox(slot->_id, PageLootBox::kPlainChest);
            return;
        }
        Log::Info("seconds to wait:{}", secondsUntil);
    }
    if (PageMessageBox::Instance) PageMessageBox::Instance->Show(box);
}

// Having exactly the price is enough: 50 gems pay for 50. This only words the button;
// OpenInstantlyByGems compares again when it is pressed.
std::string MyLootSlots::SetGems(uint32_t openGems) const {
    if (Data::user.gems < openGems) return "You don't have enough gems";
    return fmt::format("pay {} to open now", openGems);
}

// Leftover seconds are dropped: 5400 gives 1 hour and 90 % 60 = 30 minutes, so "In 1 hour 30
// minutes", and less than 60 gives "now".
std::string MyLootSlots::SetTime(uint32_t secondsUntil) {
    const uint32_t hours = secondsUntil / 3600;
    const uint32_t minutes = (secondsUntil / 60) % 60;
    const std::string minutesText =
        minutes == 0 ? "" : fmt::format("{} {}", minutes, minutes == 1 ? "minute" : "minutes");
    if (hours == 0) return minutesText.empty() ? "now" : "In " + minutesText;
    return fmt::format("In {} {} {}", hours, hours == 1 ? "hour" : "hours", minutesText);
}

void MyLootSlots::OpenByTimer(const std::string& _id) {
    if (PageMessageBox::Instance) PageMessageBox::Instance->Cancel();
    RequestOpening(_id, "request");
}

void MyLootSlots::OpenInstantlyByGems(const std::string& _id) {
    if (PageMessageBox::Instance) PageMessageBox::Instance->Cancel();
    if (Data::user.gems < activeLootBox.openGems) {
        ShowInShop();
        return;
    }
    RequestOpening(_id, "unlock");
}

// Both strings are taken by value because the coroutine still uses them after its callers'
// references may have ended.
Task<> MyLootSlots::RequestOpening(std::string _id, std::string action) {
    HttpForm form = HttpForm().Add("_id", _id).Add("action", action);
    if (action == "unlock") form.Add("gems", Data::user.gems);
    const auto text = co_await PostLounge({.path = "/myLoot",
                                           .form = std::move(form),
                                           .errorSuffix = " MyLootSlots.RequestOpening()",
                                           .giveUpText = "Error: MyLootSlots.RequestOpening() - too many attempts",
                                           .giveUpLocally = true});
    if (!text || !IsAlive()) co_return;
    if (text->empty()) {
        Log::Warning("EMPTY MyLootSlots.RequestOpening()");
        co_return;
    }
    // A refusal stays on the device.
    const std::optional<Json> json =
        ReadLoungeReply(*text, "MyLootSlots.RequestOpening()", [](std::string_view msg) { Log::Warning(msg); });
    const std::optional<DataMyLoot> read =
        json ? ReadReply<DataMyLoot>(*json, "MyLootSlots.RequestOpening()") : std::nullopt;
    if (!read) co_return;
    const DataMyLoot& reply = *read;
    // This reply is passed on whole, so the loot page shows it without a request of its own. Any
    // other open value is stored as the timer's end.
    if (reply.open == PageLootBox::kJustOpened) {
        RemoveSlot(reply._id);
        if (PageLootBox::Instance) PageLootBox::Instance->OpenLootBox(reply, PageLootBox::kPlainChest);
    } else {
        UpdateSlot(reply);
    }
}

// The label is cleared so that no old count shows before the next Countdown. The table row gets
// the new open too, or the next Refresh would draw the chest locked again.
void MyLootSlots::UpdateSlot(const DataMyLoot& myBox) {
    secondsUntil = SecondsUntil(myBox.open);
    const auto slot = std::ranges::find(myLootSlots, myBox._id, [](const Ref<MyLootSlot>& each) { return each->_id; });
    if (slot == myLootSlots.end()) return;
    (*slot)->open = myBox.open;
    Tint(*slot, 1);
    (*slot)->textCounter->text.clear();
    (*slot)->textCounter->object->SetActive(true);
    if (DataMyLoot* held = FindRow(MyLootIO::data, &DataMyLoot::_id, myBox._id)) held->open = myBox.open;
}

// The table row goes too, or a later Refresh would bring the chest back. The other chests keep
// their places until then.
void MyLootSlots::RemoveSlot(const std::string& myLoot_id) {
    const auto held = std::ranges::find(MyLootIO::data, myLoot_id, &DataMyLoot::_id);
    if (held != MyLootIO::data.end()) MyLootIO::data.erase(held);
    const auto slot = std::ranges::find(myLootSlots, myLoot_id, [](const Ref<MyLootSlot>& each) { return each->_id; });
    if (slot == myLootSlots.end()) return;
    (*slot)->textCounter->object->SetActive(false);
    CleanupSlot(*slot);
}

// 7500 gives 2 hours and 125 - 120 = 5 minutes, so "2h 5m". At 0 it still reads "0s"; Click
// likewise opens only below 0.
std::string MyLootSlots::CountdownText(int32_t seconds) {
    if (seconds < 0) return "<color=orange>Open</color>";
    const int32_t hours = seconds / 3600;
    const int32_t minutes = seconds / 60 - 60 * hours;
    if (seconds >= 3600) return fmt::format("{}h {}m", hours, minutes);
    if (minutes == 0) return fmt::format("{}s", seconds % 60);
    return fmt::format("{}m {}s", minutes, seconds % 60);
}

// Prints before it subtracts, so the first call shows the value that Refresh or UpdateSlot worked
// out.
void MyLootSlots::Countdown() {
    const std::string text = CountdownText(secondsUntil);
    for (const Ref<Text>& label : textCountdowns) label->text = text;
    --secondsUntil;
}

}  // namespace hb
