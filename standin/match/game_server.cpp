/*
 * Keeps the running matches in one list: opening appends to it, each pump advances them all and
 * removes those that ended or faulted, and the presence queries read it.
 */
#include "standin/match/game_server.h"

#include <algorithm>

#include "platform/io/log.h"

namespace hb::standin {

std::optional<uint16_t> GameServer::Open(const MatchPlan& plan, ReportResults report) {
    const bool opened =
        RunGuarded("opening a match", [&] { matches.emplace_back(rules, options, plan, std::move(report), ++seed); });
    // back() is the new match only if its construction succeeded; otherwise it would name an older
    // one.
    return opened ? std::optional(matches.back().Port()) : std::nullopt;
}

MatchHost::Presence GameServer::PresenceOf(const std::string& userId) const {
    Presence presence = Presence::None;
    // Presence rises from None through Away to Playing, so being connected to one match outranks
    // an empty seat in another.
    for (const Match& match : matches) presence = std::max(presence, match.PresenceOf(userId));
    return presence;
}

MatchHost::Presence GameServer::PresenceIn(const std::string& battleId, const std::string& userId) const {
    const auto match = std::ranges::find(matches, battleId, [](const Match& each) { return each.BattleId(); });
    return match != matches.end() && !match->IsOver() ? match->PresenceOf(userId) : Presence::None;
}

void GameServer::Pump() {
    // A fault in one match ends that match and no other.
    matches.remove_if([](Match& match) { return !RunGuarded("a match", [&] { match.Pump(); }) || match.IsOver(); });
}

}  // namespace hb::standin
