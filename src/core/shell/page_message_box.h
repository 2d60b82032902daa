#pragma once

#include "platform/scene/component.h"

namespace hb {

/// Describes a box to show.
struct MessageBox {
    std::string title;
    std::string message;
    bool disableOutsideClickToClose = false;
};

// TODO(feature): only what its first callers need; the empty bodies are still to be written.
/// The one modal dialog.
class PageMessageBox : public Component {
public:
    static inline Ref<PageMessageBox> Instance;

    void Show(const MessageBox& /*messageBox*/) {}
};

}  // namespace hb
