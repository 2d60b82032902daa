#pragma once

#include <array>

#include "platform/physics/collider.h"

namespace hb {

class Json;
struct ReadContext;

/// A mask that content writes as a list of layer numbers.
struct LayerList {
    LayerMask mask = 0;
};
void FromJson(const Json& json, LayerList& value, ReadContext& context);

/// Which layers meet which, from `content/Physics/Layers.json`.
struct LayerMatrix {
    static constexpr int kLayerCount = 32;

    static LayerMatrix Load();

    std::array<LayerMask, kLayerCount> meets{};
    /// Colliders on these layers hear of a contact before the other side does.
    LayerMask toldFirst = 0;
};

}  // namespace hb
