#pragma once

#include "core/data/match_flags.h"
#include "tests/journeys/game_journey.h"

// What journeys through matches need to know of the screen and the stand-in's game server.
namespace hb {

/// The longest that loading an arena and meeting the server may take on the virtual clock.
inline constexpr float kLoadingSeconds = 40;

bool InPhase(BitGame phase);
bool LoadingPageUp();
bool ScorePageShown();
/// The start page's button says "Battle" and takes a press, and no match is under way.
bool InLoungeWithBattle(const ClientJourney& journey);

/// What a player does to get from wherever the game is back to the start page's Battle button: answers a box, leaves
/// a match, goes on from the results, closes what is open and goes to the start page. Fails the test after `seconds`.
void BackToBattle(ClientJourney& journey, float seconds = 90);
/// Presses Battle on the start page and waits until the match's arena has come up.
void BattleIntoMatch(ClientJourney& journey);

/// Short matches that stay short: no overtime to speak of, and opponents that only stand and shoot.
void ShortenMatches(GameJourney& journey, int16_t gametime = 12);

}  // namespace hb
