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
    /// How often the label renders again at this age; none for ages of a year and more.
    std::optional<int> refreshSeconds;
    /// Milliseconds until the next rendering: until the age is the next whole multiple of `refreshSeconds`. Every
    /// unit's bounds lie on that beat, so a label changes as its age passes one, and all labels of one age at once.
    std::optional<int64_t> refreshInMs;

    /// From an age in milliseconds, such as "2h 10min ago". A negative age reads "A moment ago".
    static TimeAgoLabel Of(int64_t ageMs);
};

/// A label with the age of something, which renders itself again as the age grows past its next unit.
class TextTimeAgo : public Component {
public:
    /// The age in milliseconds when it was given; the label adds the time since. Set it with `SetAge`.
    int32_t unixTime = 0;

    /// The age of something now, such as a server's count of how long ago a line was said. From then on the age
    /// grows with the clock, so that everyone who was given the same moment shows the same age.
    void SetAge(int32_t ageMs);
    void TimeAgo();
    /// Renders again after `delay` seconds.
    void InvokeTimeAgo(float delay);

    void Describe(Bindings& bind) override;
    void OnEnable() override;
    void OnDisable() override { CancelInvokes(); }

private:
    Ref<Text> text;
    bool initialized = false;
    /// The tick count at which `unixTime` was the age.
    int32_t givenAt = 0;
};

}  // namespace hb
