#pragma once

#include "platform/scene/component.h"

namespace hb {

// TODO(feature): only what its first callers need; the empty bodies are still to be written.
/// The row of chest slots.
class MyLootSlots : public Component {
public:
    static inline Ref<MyLootSlots> Instance;

    /// Refills the slots from the player's chest table.
    void Refresh() {}
    void LootBoxPunch() {}
};

}  // namespace hb
