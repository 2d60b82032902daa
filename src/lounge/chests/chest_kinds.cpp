/*
 * Maps a chest's type to its name, one name for each single bit from 1 to 64; 0, 128 and sums such
 * as 3 get the default. ChestPicture builds a texture path from the result, so renaming a chest
 * here also changes which picture is looked up.
 */
#include "lounge/chests/chest_kinds.h"

namespace hb {

std::string ChestName(uint8_t type) {
    switch (type) {
        case 1: return "Bronze";
        case 2: return "Silver";
        case 4: return "Gold";
        case 8: return "Platinum";
        case 16: return "Rhodium";
        case 32: return "Uptainium";
        case 64: return "Zentanium";
        default: return "Original";
    }
}

}  // namespace hb
