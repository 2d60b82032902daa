/*
 * Registers the line renderer with the bindings; the target is not among the described fields.
 */
#include "abilities/objects/grabbing_hook_effect.h"

#include "platform/render/effects/line_renderer.h"
#include "platform/scene/bindings.h"

namespace hb {

void GrabbingHookEffect::Describe(Bindings& bind) { HB_FIELDS(bind, LineRenderer); }

}  // namespace hb
