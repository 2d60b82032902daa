#include "core/shell/message_manager.h"

#include "platform/scene/bindings.h"
#include "platform/ui/text.h"

namespace hb {
namespace {

constexpr float kSaveFailedSeconds = 5;

enum class SaveNotice { kNone, kWaiting, kTold };
SaveNotice saveNotice = SaveNotice::kNone;

void ShowSaveFailed() {
    saveNotice = SaveNotice::kTold;
    MessageManager::Set("Your change could not be saved.\nThe device's storage may be full.", kSaveFailedSeconds);
}

}  // namespace

void MessageManager::Describe(Bindings& bind) { HB_FIELDS(bind, text); }

void MessageManager::OnCreate() {
    instance = this;
    Hide();
    if (saveNotice == SaveNotice::kWaiting) ShowSaveFailed();
}

void MessageManager::OnDisable() { text->text.clear(); }

void MessageManager::Set(const std::string& message, float duration) {
    // Hiding cancels the pending call, and lets the new text pop up afresh.
    Clear();
    if (!instance || message.empty()) return;
    instance->text->text = message;
    instance->object->SetActive(true);
    instance->Invoke("Hide", duration, Clear);
}

void MessageManager::Clear() {
    if (instance) instance->Hide();
}

void MessageManager::TellSaveFailed() {
    if (saveNotice == SaveNotice::kTold) return;
    saveNotice = SaveNotice::kWaiting;
    if (instance) ShowSaveFailed();
}

}  // namespace hb
