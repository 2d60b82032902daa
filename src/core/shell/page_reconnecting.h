#pragma once

#include "platform/scene/component.h"

namespace hb {

// TODO(feature): only what its first callers need; the empty bodies are still to be written.
/// Shown while the web session is restored.
class PageReconnecting : public Component {
public:
    /// How long the page stays after the session is back.
    static constexpr float kLingerSeconds = 1.33F;

    void SetActive(bool /*active*/, float /*duration*/) {}
};

}  // namespace hb
