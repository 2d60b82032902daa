/*
 * Destroys an object on enabling, depending on the account's Developer bit, so Data::user must be
 * filled before that.
 */
#include "devtools/debug/developer_tools.h"

#include "core/data/data.h"

namespace hb {
namespace {

bool IsDeveloper() { return HasAny(Data::user.bit, BitAccount::Developer); }

}  // namespace

void DeveloperTools::OnEnable() {
    initialized = true;
    if (!IsDeveloper()) object->Destroy();
}

void DeveloperToolsDestroy::OnEnable() {
    initialized = true;
    if (IsDeveloper()) object->Destroy();
}

}  // namespace hb
