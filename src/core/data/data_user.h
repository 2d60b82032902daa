#pragma once

#include <cstdint>
#include <string>

#include "core/data/account_flags.h"
#include "platform/io/records.h"

namespace hb {

/// The sign-in reply. Lounge replies are merged into it.
struct DataUser {
    std::string _id = {};
    std::string username = {};
    uint32_t xp = 0;
    uint32_t gold = 0;
    uint32_t gems = 0;
    uint32_t energy = 0;
    uint32_t played = 0;
    int32_t mtk = 0;
    /// The version of the player's card record.
    int32_t mcd = 0;
    BitAccount bit = {};
    /// The session's password. Never log it.
    std::string pwg = {};
    std::string check = {};
    int32_t build = 0;
    /// The game coordinator's address.
    std::string gcIP = {};
    int32_t gcPort = 0;
    /// The web API's address.
    std::string aIP = {};
    int32_t aPort = 0;
    BitContinent bitContinent = {};
    /// An administrator's rights.
    uint32_t access = 0;
    std::string msg = {};
};
HB_RECORD(DataUser, _id, username, xp, gold, gems, energy, played, mtk, mcd, bit, pwg, check, build, gcIP, gcPort, aIP,
          aPort, bitContinent, access, msg)

}  // namespace hb
