#pragma once

#include "platform/scene/component.h"

namespace hb {

// TODO(feature): only what its first callers need; the empty bodies are still to be written.
/// The bar with gold, gems and online friends.
class WealthBar : public Component {
public:
    static inline Ref<WealthBar> Instance;

    void SetActive(bool /*value*/) {}
    void Fade(bool /*value*/, float /*time*/) {}
    void Refresh() {}
    static void SetFriends(uint8_t /*value*/) {}
};

}  // namespace hb
