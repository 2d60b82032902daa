/*
 * Supplies the role test and the roll for double damage that damaging objects share.
 */
#include "abilities/objects/damage.h"

#include "game/match/game_manager.h"
#include "platform/math/random.h"

namespace hb {

bool Damage::isServer() { return GameManager::onBoarding; }

// A chance of 0 skips the roll, since a draw of exactly 0 would otherwise count as critical.
float Damage::RollAmount() const { return critical > 0 && Random::Range(0, 100) <= critical ? 2 * amount : amount; }

}  // namespace hb
