/*
 * OnCasting resets the scale, OnUpdate grows it and the ring with cast time, and On freezes the
 * result into the blast's size.
 */
#include "abilities/catalogue/ability_nuke.h"

#include "abilities/catalogue/placing.h"
#include "game/tank/interactable_tank.h"
#include "platform/scene/bindings.h"

namespace hb {

void AbilityNuke::Describe(Bindings& bind) {
    Ability::Describe(bind);
    HB_FIELDS(bind, UI, FX);
}

void AbilityNuke::OnLoad() {
    // The authored scales are saved here because OnCasting sets the objects' own scales to zero.
    if (FX) FxBaseScale = FX->LocalScale();
    if (UI) {
        UiBaseScale = UI->LocalScale();
        UI->SetActive(false);
        if (OnLocalTeam(*tank)) TintAsOwnSide(UI);
    }
    AddFlags(AbilityFlags::AlwaysFinishCast | AbilityFlags::CancelCastOnRelease);
}

void AbilityNuke::OnCasting() {
    currentScale = 0;
    if (UI) {
        UI->SetLocalScale(Vec3(0));
        UI->SetActive(true);
    }
    if (FX) {
        FX->SetLocalScale(Vec3(0));
        FX->SetActive(false);
    }
}

void AbilityNuke::OnUpdate() {
    if (State() != AbilityState::Casting || stats.casttime <= 0) return;
    // With a cast time of 2 seconds, release after 1.5 leaves 0.75, so the blast appears at three
    // quarters of its authored scale. The check above keeps the divisor positive.
    currentScale += Time::Delta() / stats.casttime;
    if (UI) UI->SetLocalScale(UiBaseScale * currentScale);
}

void AbilityNuke::On() {
    if (UI) UI->SetActive(false);
    if (FX) {
        FX->SetLocalScale(FxBaseScale * currentScale);
        FX->SetActive(true);
    }
}

}  // namespace hb
