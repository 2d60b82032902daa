#pragma once

#include "platform/scene/component.h"

namespace hb {

class InteractableTank;

// TODO(feature): only what the match calls; the bodies are still to be written.
/// The waiting room's roster.
class JoinedPlayers : public Component {
public:
    static inline Ref<JoinedPlayers> Instance;

    static void SetActive(bool /*shown*/) {}
    static void BufferPlayer(InteractableTank* /*tank*/) {}
    static void RemovePlayer(uint8_t /*nid*/) {}
};

}  // namespace hb
