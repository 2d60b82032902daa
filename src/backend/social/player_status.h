#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/component.h"

namespace hb {

class Button;
class Image;
class Text;

/// One online friend's row on the social page. The coordinator client makes and fills it; the row keeps its
/// time-online label going.
class PlayerStatus : public Component {
public:
    Ref<Image> imgStatusIndicator;
    Ref<Text> txtUsername;
    Ref<Text> txtStatus;
    Ref<Text> txtTimeOnline;
    /// Opens the invitation prompt.
    Ref<Button> btnOptions;
    /// Shows in the button's place while the friend is in the player's party, whom there is no inviting again.
    Ref<SceneObject> inParty;
    /// The friend's reference id.
    int32_t refID = 0;
    /// The seconds that the friend had been online when the row was filled.
    int32_t Servertime = 0;
    /// Seconds between refreshes of the label.
    float waitForSecondsRealtime = 30;

    /// "2h5m" for 7500 seconds.
    static std::string TimeOnlineText(int64_t seconds);
    void UpdateTimeOnline();
    void ShowInParty(bool member);

    void Describe(Bindings& bind) override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override { CancelInvoke("UpdateTimeOnline"); }

private:
    void ScheduleUpdate(float seconds);

    /// The tick count at the row's first frame.
    int32_t time = 0;
    bool init = false;
};

}  // namespace hb
