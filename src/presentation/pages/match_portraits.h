#pragma once

#include <map>

#include "platform/render/texture.h"

namespace hb {

class InteractableTank;
class RawImage;

/// The tanks' portraits in a match. Each takes a render box for good, so tanks that look alike share one.
class MatchPortraits {
public:
    /// Switches the image off when no box is free.
    static void Show(RawImage& image, const InteractableTank& tank);
    static void Clear() { portraits.clear(); }

private:
    /// By the tank's type and packed skin.
    static inline std::map<std::pair<uint8_t, uint32_t>, TexturePtr> portraits;
};

}  // namespace hb
