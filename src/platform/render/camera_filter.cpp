/*
 * Exposes the strength of a camera filter to the bindings.
 */
#include "platform/render/camera_filter.h"

#include "platform/scene/bindings.h"

namespace hb {

void CameraFilter::Describe(Bindings& bind) { HB_FIELDS(bind, strength); }

}  // namespace hb
