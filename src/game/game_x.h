#pragma once

#include "core/data/data_catalogue.h"

namespace hb {

// TODO(feature): team colours and layers, and the fixed loadouts of tanks 1 to 8.
/// Constants and lookups that the whole game shares.
class GameX {
public:
    /// The client's build number, which the servers check.
    static constexpr int32_t build = 31786;

    static std::vector<uint8_t> AbilityHackForTankId(const DataTank& dataTank) { return dataTank.abilities; }
};

}  // namespace hb
