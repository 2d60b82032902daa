#pragma once

#include "platform/render/quality.h"
#include "platform/text/enums.h"

namespace hb {

/// The graphics levels at which a decoration is left out.
enum class EnumGfxSettings : int32_t { bypass = -1, low, lowMedium, lowMediumHigh };
HB_ENUM(EnumGfxSettings, bypass, low, lowMedium, lowMediumHigh)

inline bool CoversCurrentQuality(EnumGfxSettings levels) { return static_cast<int32_t>(levels) >= Quality::Level(); }

}  // namespace hb
