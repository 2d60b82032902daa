#pragma once

namespace hb {

/// Registers the components and frame steps of every platform system. It needs no window, and calling it again does
/// nothing.
void InstallPlatform();

}  // namespace hb
