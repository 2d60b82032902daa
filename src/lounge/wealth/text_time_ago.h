#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/scene/component.h"

namespace hb {

class Text;

/// How an age reads, and when the label is due to change.
struct TimeAgoLabel {
    std::string text;
    /// Seconds until the next rendering; none for ages of a year and more.
    std::optional<int> refreshSeconds;

    /// From an age in milliseconds, such as "2h 10min ago". A negative age reads "A moment ago".
    static TimeAgoLabel Of(int64_t ageMs);
};

/// A label with the age of something, which renders itself again as the age grows past its next unit.
class TextTimeAgo : public Component {
public:
    /// The age in milliseconds. The owner keeps it up to date.
    int32_t unixTime = 0;

    void TimeAgo();
    void InvokeTimeAgo(int delay);

    void Describe(Bindings& bind) override;
    void OnEnable() override;
    void OnDisable() override { CancelInvokes(); }

private:
    Ref<Text> text;
    bool initialized = false;
};

}  // namespace hb
