#pragma once

#include "platform/scene/component.h"

namespace hb {

// TODO(feature): only what the match calls; the bodies are still to be written.
/// Counts down to the local tank's respawn.
class PageGameRespawn : public Component {
public:
    static inline Ref<PageGameRespawn> Instance;

    static void SetActive(bool /*shown*/, uint8_t /*counter*/) {}
};

}  // namespace hb
