#pragma once

#include <random>

#include "standin/match/match_host.h"
#include "standin/state/store.h"

namespace hb::standin {

/// Leaves a battle's result with every account that took part, to be credited when it is asked for. A result not yet
/// asked for gives way to a later one of the same battle.
void RecordBattle(Store& store, const std::string& battleId, const std::vector<SeatResult>& results);

/// Credits a recorded battle the first time, and returns the same lines every time. Throws a Refusal when the account
/// has no such battle.
std::vector<ScoreLine> ClaimBattle(Account& account, const std::string& battleId, const Catalogue& catalogue,
                                   std::mt19937& random);

}  // namespace hb::standin
