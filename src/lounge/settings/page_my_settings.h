#pragma once

#include "platform/scene/component.h"

namespace hb {

// TODO(feature): only what its first callers need; the empty bodies are still to be written.
/// The settings window.
class PageMySettings : public Component {
public:
    /// Applies the settings stored on the device.
    static void Set() {}
};

}  // namespace hb
