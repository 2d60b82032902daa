#pragma once

#include "platform/scene/component.h"

namespace hb {

// TODO(feature): only what the match calls; the bodies are still to be written.
/// The kill banner.
class PageGameFlySideText : public Component {
public:
    static inline Ref<PageGameFlySideText> Instance;

    static void Set(const std::string& /*tank*/) {}
};

}  // namespace hb
