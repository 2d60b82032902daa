#pragma once

namespace hb {

/// Makes the components of this folder known to content.
void RegisterDevtoolsComponents();

}  // namespace hb
