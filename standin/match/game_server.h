#pragma once

#include "standin/match/match.h"

namespace hb::standin {

/// Runs any number of matches, each on a port of its own.
class GameServer : public MatchHost {
public:
    GameServer(MatchRules rules, uint32_t seed) : rules(std::move(rules)), seed(seed) {}

    MatchRules rules;
    MatchOptions options;

    std::optional<uint16_t> Open(const MatchPlan& plan, ReportResults report) override;
    Presence PresenceOf(const std::string& userId) const override;
    Presence PresenceIn(const std::string& battleId, const std::string& userId) const override;
    void Pump() override;

    /// The match opened last, while it lasts.
    Match* Latest() { return matches.empty() ? nullptr : &matches.back(); }
    /// Ends every match at once, as a crash would.
    void Stop() { matches.clear(); }

private:
    uint32_t seed;
    std::list<Match> matches;
};

}  // namespace hb::standin
