#pragma once

#include "platform/scene/component.h"

namespace hb {

class Image;
class Text;

/// What shows before the match runs: the wait for the players, then the countdown to "GO".
class PageGameWaittime : public Component {
public:
    Ref<Text> text;
    /// Pulses with each number.
    Ref<SceneObject> rectTransform;
    /// These two show until the arena is handed to the players.
    Ref<Image> dimImage;
    Ref<Text> textInfo;
    Ref<Text> textDesc;
    Ref<SceneObject> joinedPlayers;
    Ref<SceneObject> objectives;

    /// Seconds; the first tick comes at once.
    void Set(int16_t value);

    void Describe(Bindings& bind) override;
    void OnEnable() override;
    void OnDisable() override { Close(); }

private:
    void Countdown();
    void ShowNumber();
    void Close();

    int16_t waittime = 0;
    bool openingGate = false;
};

}  // namespace hb
