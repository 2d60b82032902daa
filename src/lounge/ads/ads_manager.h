#pragma once

#include "platform/scene/component.h"

namespace hb {

// TODO(feature): only what its first callers need; the empty bodies are still to be written.
/// Rewarded ads.
class AdsManager : public Component {
public:
    static inline Ref<AdsManager> Instance;

    Event<> OnPageReconnectingDisableDelay;

    void Reset() {}
    /// Takes the JSON text of an award.
    void Ready(const std::string& /*pld*/) {}
};

}  // namespace hb
