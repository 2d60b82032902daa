#pragma once

#include "platform/scene/component.h"

namespace hb {

// TODO(feature): only what its first callers need; the empty bodies are still to be written.
/// The page with the player's rank and the lounge tank's level and abilities.
class PageAbility : public Component {
public:
    static inline Ref<PageAbility> Instance;

    void Refresh() {}
};

}  // namespace hb
