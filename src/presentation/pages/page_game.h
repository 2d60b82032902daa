#pragma once

#include "platform/scene/template.h"

namespace hb {

class EmoteBar;
class InteractableTank;
class PageGameCountdown;
class PageGameWaittime;
class Rect;

/// The page that is shown during a match. Switching it off ends the match.
class PageGame : public Component {
public:
    static inline Ref<PageGame> Instance;
    static inline Ref<PageGameWaittime> pageGameWaittime;
    static inline Ref<PageGameCountdown> pageGameCountdown;

    Template buttonTemplate;
    Ref<Rect> topBar;
    Ref<EmoteBar> emoteBar;
    /// The parent of the ability buttons.
    Ref<SceneObject> abilityBar;

    void SetActive(bool isActive);
    /// One for each ability but the turret's shot.
    static void CreateAbilitiyButtons(InteractableTank* myTank);
    /// Leaves the match; without `bypass` it asks first.
    static void Close(bool bypass);
    static void CloseForced(const std::string& dummy);

    /// Seconds.
    static void WaittimeSet(int16_t waittime);
    static void GametimeSet(int16_t gametime);
    static void OvertimeSet(int16_t overtime);

    void Describe(Bindings& bind) override;
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
};

}  // namespace hb
