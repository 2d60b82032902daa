#pragma once

namespace hb {

void RegisterHudComponents();

}  // namespace hb
