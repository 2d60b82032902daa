#pragma once

#include "platform/scene/component.h"

namespace hb {

// TODO(feature): only what its first callers need; the empty bodies are still to be written.
/// The note that the servers are offline, and the prompt to update.
class PageSystemStatus : public Component {
public:
    void ShowNote(const std::string& /*message*/) {}
    void ShowUpdateClient(const std::string& /*message*/) {}
    void Hide() { object->SetActive(false); }
};

}  // namespace hb
