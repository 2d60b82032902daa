#pragma once

#include "standin/match/world.h"

namespace hb::standin {

/// The count that a client's loading bar waits for: platforms and structures, each once.
Command SpawnCount(const World& world);
/// The commands that build the world as it stands for the player of `own`: platforms, structures, pads, then tanks.
std::vector<Command> SpawnWorld(const World& world, const Tank& own, uint8_t playersPerTeam);
Command PadState(const Pad& pad, uint8_t takenBy);
/// The final score, with the teams in the order of their places.
Command FinalScore(const std::vector<TeamScore>& places);
/// A tank's row of the endless mode's leaderboard.
Command LeaderboardRow(const Tank& tank);

}  // namespace hb::standin
