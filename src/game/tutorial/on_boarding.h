#pragma once

#include <functional>
#include <optional>

#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace hb {

/// The tutorial's overlay: the welcome, the camera's tour over the enemy's side, and the hint panels.
class OnBoarding : public Component {
public:
    /// The places of the panels in `gamneObjectOverlay`.
    enum class Hint : std::uint8_t { General, Repair, Abilities, ThirtySeconds, Respawn };

    static inline Ref<OnBoarding> Instance;

    /// A full-screen image and button, which takes the taps that move the tour on while a step of it shows. It lies
    /// under the HUD, so that a control drawn live, such as the exit, takes its own taps.
    Ref<SceneObject> background;
    /// One panel for each step of the tour.
    std::vector<Ref<SceneObject>> gamneObjectSequenceOverlay;
    /// The hints share one place on the screen, clear of what lies ahead of the tank: the newest one wanted shows,
    /// and the one it covered comes back when it goes.
    std::vector<Ref<SceneObject>> gamneObjectOverlay;
    /// Its children are the tap-here markers, which stand on the ground ahead of the tank.
    Ref<SceneObject> tapHereCanvas;

    /// The materials of the enemy's base and of its defences, which blink during the tour.
    MaterialPtr blinkMaterial;
    std::vector<MaterialPtr> blinkMaterials;

    void MessageWelcome();
    /// Sends the camera on to the tour's next step, whose panel shows once the camera has come there. The fourth hands
    /// the player the controls.
    void TapSequence();
    void BaseBlink(bool on);
    void DefenceBlink(bool on);

    void SetHint(Hint hint, bool shown);
    /// Shows a hint, and hides it again through the delayed call `name`.
    void ShowHintFor(Hint hint, float seconds, std::string_view name);
    /// Hides every hint, for good: the tutorial has come to its end (won, failed or out of time), and a hint that
    /// comes due later, such as the clock's at thirty seconds, would show under the closing box.
    void TapClear();
    /// Warns of the clock at once, for `delay` seconds.
    void TextOverlay30Seconds(float delay);
    /// Reveals the ability bar.
    void TextOverlayAbilities();
    void UnhideTapHereCanvas();
    /// Shows the tap-here markers on a free patch of ground ahead of the local tank.
    void ShowTapHere();

    void Describe(Bindings& bind) override;
    void OnCreate() override { Instance = this; }
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    void MessageWelcomeOkay();
    void SetBackgroundTakesTaps(bool takes);
    /// A step has come up: taps move the tour on, once it has been on the screen long enough to be read.
    void TakeTourTaps();
    void RunTourStep();
    /// Shows the tour's step that is due once the camera has come to what it tells of.
    void ShowTourStepOnceThere();
    void Blink(TweenId& tween, std::vector<MaterialPtr> materials, bool on);
    void ShowNewestHint();
    /// Puts the tap-here markers' ground on the way from the local tank to the enemy's base, the farthest ahead that
    /// is clear of structures and for which `clearOnScreen` holds. Whether such a place was found.
    bool PlaceTapHere(const std::function<bool(Vec3)>& clearOnScreen = {});

    TweenId baseBlinkTweenId = 0;
    TweenId defenceBlinkTweenId = 0;
    std::size_t tapIndex = 0;
    /// The tour's step that shows once the camera has come to rest, and since when it is due.
    std::optional<std::size_t> tourStepDue;
    float tourStepSince = 0;
    /// The hints wanted on the screen, the newest last.
    std::vector<Hint> hintsWanted;
    /// The tutorial has ended: no hint shows any more.
    bool hintsOver = false;
    /// Where the tap-here markers stand, the way on from the tank, and where the tank stood when they came.
    Vec3 tapHereGround;
    Vec3 tapHereAhead;
    Vec3 tapHereFrom;
};

}  // namespace hb
