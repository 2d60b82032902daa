/*
 * Turns the pointer type of an empty handle into a readable error, dropping the star to leave the
 * class name.
 */
#include "platform/async/lifetime.h"

#include "platform/text/text.h"
#include "platform/text/type_name.h"

namespace hb {

void detail::ThrowEmptyRef(const std::type_info& pointerType) {
    throw NullReferenceError("the " + ReplaceAll(NameOfType(pointerType), "*", "") + " is missing or was destroyed");
}

}  // namespace hb
