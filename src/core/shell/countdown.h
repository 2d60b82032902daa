#pragma once

#include "platform/scene/component.h"

namespace hb {

// TODO(feature): only what its first callers need; the empty bodies are still to be written.
/// Shows the time left until the daily shop reset.
class Countdown : public Component {
public:
    static inline Ref<Countdown> Instance;

    static inline float secondsUntil = 0;

    void Clear() {}
};

}  // namespace hb
