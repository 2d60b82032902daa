#pragma once

#include <vector>

#include "platform/io/records.h"

namespace hb {

/// Values spread evenly from 0 to 1 and joined by straight lines. Content gives a list of them, or just one.
template <class T>
struct Ramp {
    std::vector<T> stops;

    T At(float t) const {
        const float position = Clamp01(t) * static_cast<float>(stops.size() - 1);
        const auto index = static_cast<size_t>(position);
        return Lerp(stops[index], stops[std::min(index + 1, stops.size() - 1)], position - static_cast<float>(index));
    }
};

template <class T>
void FromJson(const Json& json, Ramp<T>& ramp, ReadContext& context) {
    if (json.IsArray()) {
        FromJson(json, ramp.stops, context);
    } else {
        ramp.stops = {ReadJson<T>(json)};
    }
    if (ramp.stops.empty()) throw JsonError("expected at least one value");
}

/// What a value is drawn from at random. Content gives `[low, high]` or one number.
struct Spread {
    float low = 0;
    float high = 0;

    Spread(float value = 0) : low(value), high(value) {}
    Spread(float low, float high) : low(low), high(high) {}
};

inline void FromJson(const Json& json, Spread& spread, ReadContext& /*context*/) {
    const auto ends = ReadJson<Vec2>(json);
    spread = {ends.x, ends.y};
}

}  // namespace hb
