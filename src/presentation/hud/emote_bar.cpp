/*
 * Carries an emote's id from a clicked icon to the tank given to Setup, and fades the bar. Setup
 * must follow the bar's creation, since an earlier call is dropped, not kept.
 */
#include "presentation/hud/emote_bar.h"

#include "game/tank/tank_emote.h"
#include "platform/scene/bindings.h"
#include "presentation/hud/hud_bar.h"

namespace hb {

void EmoteBar::Describe(Bindings& bind) { HB_FIELDS(bind, canvasGroup); }

void EmoteBar::Setup(TankEmote* tankEmote) {
    if (Instance) Instance->emote = tankEmote;
}

void EmoteBar::SetAlpha(float value) {
    if (Instance) FadeBar(*Instance->canvasGroup, value);
}

void EmoteBar::Trigger(int id) {
    // The cast keeps the low 16 bits, so 65536 would be sent as 0.
    if (Instance && Instance->emote) Instance->emote->Server_Emote(static_cast<uint16_t>(id));
}

void EmoteIcon::Describe(Bindings& bind) {
    HB_FIELDS(bind, id);
    HB_ACTIONS(bind, Click);
}

}  // namespace hb
