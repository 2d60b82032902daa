/*
 * Ties the emote icons to one shared bar: an icon holds just its id, and its click reaches the
 * tank through the static Trigger and `Instance`.
 */
#pragma once

#include "platform/scene/component.h"

namespace hb {

class CanvasGroup;
class TankEmote;

/// The emote buttons.
class EmoteBar : public Component {
public:
    static inline Ref<EmoteBar> Instance;

    // While this is null, clicks are ignored; passing null to Setup brings that state back.
    Ref<TankEmote> emote;
    Ref<CanvasGroup> canvasGroup;

    static void Setup(TankEmote* tankEmote);
    static void SetAlpha(float value);
    static void Trigger(int id);

    void Describe(Bindings& bind) override;
    void OnCreate() override { Instance = this; }
};

/// One button of the emote bar.
class EmoteIcon : public Component {
public:
    int32_t id = 0;

    void Click() { EmoteBar::Trigger(id); }

    void Describe(Bindings& bind) override;
};

}  // namespace hb
