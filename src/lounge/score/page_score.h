#pragma once

#include "platform/scene/component.h"

namespace hb {

// TODO(feature): only what the match calls; the bodies are still to be written.
/// The scores of the match that has just ended.
class PageScore : public Component {
public:
    void SetActive(bool /*shown*/) {}
};

}  // namespace hb
