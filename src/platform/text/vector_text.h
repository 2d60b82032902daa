/*
 * Extends `ToText` to points through `ToFixed`, so halves round away from zero.
 */
#pragma once

#include "platform/math/math.h"
#include "platform/text/text.h"

namespace hb {

/// "(1.0, 0.0, -2.5)", for messages.
inline std::string ToText(Vec3 point) {
    return "(" + ToFixed(point.x, 1) + ", " + ToFixed(point.y, 1) + ", " + ToFixed(point.z, 1) + ")";
}

}  // namespace hb
