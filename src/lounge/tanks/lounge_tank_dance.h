#pragma once

namespace hb {

/// The lounge tank celebrates, when the lounge and its model are there.
void LoungeTankDance();

}  // namespace hb
