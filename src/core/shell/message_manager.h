#pragma once

#include "platform/scene/component.h"

namespace hb {

// TODO(feature): only what the match calls; the bodies are still to be written.
/// A one-line toast that hides itself.
class MessageManager : public Component {
public:
    static void Set(const std::string& /*message*/, float /*duration*/) {}
    static void Clear() {}
};

}  // namespace hb
