#pragma once

namespace hb {

/// Makes every component of the game known to content. Calling it again is harmless.
void RegisterComponentTypes();

}  // namespace hb
