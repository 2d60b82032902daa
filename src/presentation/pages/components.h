#pragma once

namespace hb {

void RegisterMatchPageComponents();

}  // namespace hb
