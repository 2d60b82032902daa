#pragma once

#include <memory>
#include <string>

#include "platform/scene/component.h"

namespace hb {

enum class KeyboardStatus : std::uint8_t { Visible, Done, Canceled };

/// Asks for a line of text without a field on the page: an entry bar comes up over everything, and the caller watches
/// the handle until it is no longer visible.
class Keyboard {
public:
    /// Cancels the one that is open, if any.
    static std::shared_ptr<Keyboard> Open(std::string text = {}, int characterLimit = 0);

    KeyboardStatus Status() const {
        return status == KeyboardStatus::Visible && !bar ? KeyboardStatus::Canceled : status;
    }
    bool IsDone() const { return Status() == KeyboardStatus::Done; }
    const std::string& GetText() const { return text; }
    void Cancel() { Close(KeyboardStatus::Canceled); }

private:
    void Close(KeyboardStatus result);

    KeyboardStatus status = KeyboardStatus::Visible;
    std::string text;
    Ref<SceneObject> bar;
};

}  // namespace hb
