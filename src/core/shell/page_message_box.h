#pragma once

#include "platform/scene/component.h"

namespace hb {

using MessageBoxClickAction = std::function<void(const std::string& id)>;

/// Describes a box to show.
struct MessageBox {
    /// Passed to the actions.
    std::string _id;
    std::string title;
    std::string message;
    /// While the box shows; below 0 leaves the time scale alone.
    float timeScale = -1;
    MessageBoxClickAction onClick0;
    MessageBoxClickAction onClick1;
    /// The indices of the buttons to show.
    std::vector<uint8_t> buttonActive;
    std::string button0;
    std::string button1;
    bool closeSameAsOkay = false;
    bool disableOutsideClickToClose = false;
};

// TODO(feature): only what its first callers need; the empty bodies are still to be written.
/// The one modal dialog.
class PageMessageBox : public Component {
public:
    static inline Ref<PageMessageBox> Instance;

    void Show(const MessageBox& /*messageBox*/) {}
    void Cancel() {}
};

}  // namespace hb
