#pragma once

#include <cstdint>

#include "platform/scene/bindings.h"

namespace hb {

/// Marks a chest model with its id.
class MyLootBox : public Component {
public:
    uint16_t id = 1;

    /// Does nothing: chests are opened from their slots.
    void OpenLootBox() {}

    void Describe(Bindings& bind) override {
        HB_FIELDS(bind, id);
        HB_ACTIONS(bind, OpenLootBox);
    }
};

}  // namespace hb
