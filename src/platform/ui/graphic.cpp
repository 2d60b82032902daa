/*
 * Binds the fields that graphics share; subclasses' Describe calls it first.
 */
#include "platform/ui/graphic.h"

#include "platform/scene/bindings.h"

namespace hb {

void Graphic::Describe(Bindings& bind) { HB_FIELDS(bind, color, grey, raycast); }

}  // namespace hb
