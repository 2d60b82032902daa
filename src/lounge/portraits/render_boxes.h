#pragma once

#include "platform/scene/component.h"

namespace hb {

// TODO(feature): only what its first callers need; the empty bodies are still to be written.
/// The pool of boxes that render tank portraits.
class RenderBoxes : public Component {
public:
    static void ClearLow() {}
};

}  // namespace hb
