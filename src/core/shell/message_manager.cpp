#include "core/shell/message_manager.h"

#include "platform/scene/bindings.h"
#include "platform/ui/text.h"

namespace hb {

void MessageManager::Describe(Bindings& bind) { HB_FIELDS(bind, text); }

void MessageManager::OnCreate() {
    instance = this;
    Hide();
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

}  // namespace hb
