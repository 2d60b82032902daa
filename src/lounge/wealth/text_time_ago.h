#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/component.h"

namespace hb {

class Text;

/// Shows an age as a short relative label, such as "2h 10min ago", and renders it again as often as its size needs.
class TextTimeAgo : public Component {
public:
    /// The age in milliseconds. The owner sets it before the label first shows; the label never changes it.
    int32_t unixTime = 0;

    static std::string Format(int32_t ageMs);
    /// Renders the label and schedules the next rendering.
    void TimeAgo();
    void InvokeTimeAgo(int delay);

    void Describe(Bindings& bind) override;
    void OnEnable() override;
    void OnDisable() override { CancelInvokes(); }

private:
    bool initialized = false;
    Ref<Text> text;
};

}  // namespace hb
