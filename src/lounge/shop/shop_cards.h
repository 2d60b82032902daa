#pragma once

#include "platform/scene/component.h"

namespace hb {

// TODO(feature): only what its first callers need; the empty bodies are still to be written.
/// The daily card shelf.
class ShopCards : public Component {
public:
    static inline Ref<ShopCards> Instance;

    void Refresh(bool /*bypass*/) {}
    void Clear() {}
};

}  // namespace hb
