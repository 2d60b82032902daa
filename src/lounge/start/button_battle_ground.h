#pragma once

#include "platform/scene/component.h"

namespace hb {

// TODO(feature): only what its first callers need; the empty bodies are still to be written.
/// The play button.
class ButtonBattleGround : public Component {
public:
    static inline Ref<ButtonBattleGround> Instance;

    static constexpr uint8_t kBattle = 0;
    static constexpr uint8_t kSearching = 4;
    static constexpr uint8_t kWaitingForLeader = 5;
    static constexpr uint8_t kRestoringConnection = 8;

    static inline bool allowReconnect = false;

    void SetButtonState(uint8_t /*state*/) {}
};

}  // namespace hb
