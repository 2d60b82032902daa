#pragma once

#include "game/tank/enable_after_skin_loaded.h"

namespace hb {

// TODO(feature): only what the match calls; the bodies are still to be written.
/// Flashes a model when it is hit.
class HitBlink : public EnableAfterSkinLoaded {
public:
    void Hit() {}
    void Clear() {}
};

}  // namespace hb
