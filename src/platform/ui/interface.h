#pragma once

namespace hb {

/// Registers the interface components, and their steps in the frame: input, layout and painting. Needs no window.
void InstallInterface();

}  // namespace hb
