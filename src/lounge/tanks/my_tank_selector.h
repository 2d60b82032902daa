#pragma once

#include "platform/scene/component.h"

namespace hb {

// TODO(feature): only what its first callers need; the empty bodies are still to be written.
/// The carousel of the player's tanks.
class MyTankSelector : public Component {
public:
    static inline Ref<MyTankSelector> Instance;

    void SetActive(bool /*value*/) {}
    void Fade(bool /*value*/, float /*time*/) {}
    void Refresh() {}
};

}  // namespace hb
