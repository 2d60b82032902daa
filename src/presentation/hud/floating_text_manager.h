#pragma once

#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace hb {

// TODO(feature): only what the match calls; the bodies are still to be written.
/// The numbers that drift away from a hit.
class FloatingTextManager : public Component {
public:
    static inline Ref<FloatingTextManager> Instance;

    static void HitAmount(Vec3 /*location*/, const std::string& /*text*/, float /*duration*/, float /*textScale*/,
                          Color /*color*/) {}
};

}  // namespace hb
