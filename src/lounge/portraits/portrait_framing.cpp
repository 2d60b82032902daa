/*
 * Picks a picture's height by tank id, separately for menu entries and cards; ids without a case
 * share a default.
 */
#include "lounge/portraits/portrait_framing.h"

namespace hb {

float TankMenuPortraitY(uint8_t tankId) {
    switch (tankId) {
        case 2: return 3;
        case 4: return -3;
        case 5: return 13;
        case 6: return 1;
        case 7: return -1;
        case 8: return 6;
        default: return 5;
    }
}

float CardPortraitY(uint8_t tankId) {
    switch (tankId) {
        case 2: return 17;
        case 4: return 13;
        case 5: return 34;
        case 7: return 12;
        // Tanks 6 and 8 land here too, though the menu gives them heights of their own.
        default: return 22;
    }
}

}  // namespace hb
