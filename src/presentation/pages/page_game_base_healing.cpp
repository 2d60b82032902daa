/*
 * Shows a health percentage that goes away by itself. Each message cancels the pending hide and
 * books a new one, so messages that follow closely keep the page up without a gap.
 */
#include "presentation/pages/page_game_base_healing.h"

#include "platform/scene/bindings.h"
#include "platform/ui/text.h"

namespace hb {
namespace {

constexpr float kShownSeconds = 0.696F;

}  // namespace

void PageGameBaseHealing::Describe(Bindings& bind) { HB_FIELDS(bind, textHealth); }

void PageGameBaseHealing::OnCreate() {
    Instance = this;
    // SetActive works through Instance, which therefore has to be set first.
    SetActive(false);
}

void PageGameBaseHealing::OnDisable() {
    // However the page is switched off, no old hide is left to cut the next message short.
    CancelInvokes();
    textHealth->text.clear();
}

void PageGameBaseHealing::SetActive(bool value) {
    if (Instance) Instance->object->SetActive(value);
}

void PageGameBaseHealing::Message(const std::string& message) {
    if (!Instance) return;
    Instance->CancelInvokes();
    // The number and its sign are one word.
    Instance->textHealth->text = message.empty() ? message : message + "%";
    SetActive(!message.empty());
    if (!message.empty()) Instance->Invoke("Hide", kShownSeconds, [] { SetActive(false); });
}

}  // namespace hb
