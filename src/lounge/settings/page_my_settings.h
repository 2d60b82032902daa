#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/shell/swipe_direction.h"
#include "platform/scene/component.h"

namespace hb {

class InputField;
class PageCredits;
class Slider;
class Text;

/// The settings window: volume, graphics quality and frame rate, which act at once, and the player's name. Closing it
/// keeps on the device what changed and tells the web API. The stored settings are applied once at start-up, before
/// there is any window, by the static half.
class PageMySettings : public Component {
public:
    static constexpr float kHiddenScale = 0.9F;

    Ref<SceneObject> username;
    Ref<InputField> inputUsername;
    Ref<Text> versionNumber;
    Ref<Text> textVolume;
    Ref<Text> textGFX;
    Ref<Text> textFPS;
    Ref<Slider> sliderVolume;
    Ref<Slider> sliderGFX;
    Ref<Slider> sliderFPS;
    Ref<SceneObject> window;
    Ref<PageCredits> pageCredits;
    Ref<SceneObject> buttonSave;

    /// Master volume 0 to 1, graphics 0 (low) to 2 (high), frame rate 0 (30 a second) or 1 (60).
    static inline float _vol = 0.75F;
    static inline int32_t _gfx = 2;
    static inline int32_t _fps = 0;

    /// Applies the settings stored on the device.
    static void Set();
    /// A value below 0 takes the stored one, when there is one. Each gives the setting now in force.
    static float SetVolume(float value);
    static float SetGFX(float value);
    static int32_t SetFPS(int32_t value);

    void SetSliderVolume(bool sliderInput);
    void SetSliderGFX(bool sliderInput);
    void SetSliderFPS(bool sliderInput);
    /// The close control and the back key: saves what can be saved and leaves the window.
    void Close();
    Task<> Submit();
    void OpenCredits();

    void Describe(Bindings& bind) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The model detail levels and, on a big display, the drawing resolution that a graphics setting brings.
    static void ApplyDetailLevels(int32_t gfx);
    void Hide();
    /// Stores and sends what changed. The save button keeps the window open while the server refuses; closing leaves
    /// it whatever the reply.
    Task<> Save(bool closing);

    SwipeDirection swipeDirection = SwipeDirection::Idle;
    /// The name that the server last refused while the window was open, if any.
    std::optional<std::string> refusedName;
};

}  // namespace hb
