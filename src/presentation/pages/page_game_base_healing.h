#pragma once

#include "platform/scene/component.h"

namespace hb {

// TODO(feature): only what the match calls; the bodies are still to be written.
/// Shows the local tank's health while its platform heals it.
class PageGameBaseHealing : public Component {
public:
    static inline Ref<PageGameBaseHealing> Instance;

    static void SetActive(bool /*value*/) {}
    static void Message(const std::string& /*message*/) {}
};

}  // namespace hb
