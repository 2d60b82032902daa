/*
 * Loads the match rules and works out a tank's or ability's stats at a given level or tier. The
 * loader combines match.json with three catalogue tables; the upgrade methods then return raised
 * copies of single rows.
 */
#include "standin/match/match_rules.h"

#include <fstream>
#include <map>

#include "standin/state/catalogue.h"

namespace hb::standin {
namespace {

/// Adds the upgrades that `reached` has unlocked. The three lists run side by side.
template <class Stats>
Stats Upgraded(Stats stats, const std::vector<uint8_t>& steps, uint8_t reached,
               const std::map<uint16_t, float Stats::*>& statOfCode) {
    // Stopping at the shortest list keeps every index valid when their lengths differ.
    const size_t count = std::min({steps.size(), stats.types.size(), stats.values.size()});
    for (size_t i = 0; i < count; ++i) {
        const auto stat = statOfCode.find(stats.types[i]);
        // With steps 2 and 4, values 10 and 5, and 3 reached, only the 10 is added. Codes not in
        // the map are skipped.
        if (steps[i] <= reached && stat != statOfCode.end()) stats.*stat->second += stats.values[i];
    }
    return stats;
}

}  // namespace

TankStats TankStats::AtLevel(uint8_t level) const {
    // The copy keeps its upgrade lists, so call this on the base row: on an upgraded copy the same
    // steps would be added again.
    return Upgraded<TankStats>(*this, levels, level, {{200, &TankStats::health}, {201, &TankStats::armor}});
}

AbilityStats AbilityStats::AtTier(uint8_t tier) const {
    using S = AbilityStats;
    // Codes 3 and 65 both raise `value`.
    static const std::map<uint16_t, float S::*> kStatOfCode = {
        {1, &S::damage},   {2, &S::healing},   {3, &S::value},     {4, &S::casttime},
        {5, &S::duration}, {6, &S::cooldown},  {7, &S::angle},     {8, &S::radius},
        {9, &S::range},    {10, &S::distance}, {11, &S::units},    {12, &S::pulse},
        {13, &S::charges}, {14, &S::speed},    {63, &S::critical}, {65, &S::value}};
    return tier < 2 ? *this : Upgraded(*this, tiers, tier, kStatOfCode);
}

MatchRules MatchRules::Load(const std::filesystem::path& dataDir, const Catalogue& catalogue) {
    const std::filesystem::path path = dataDir / "match.json";
    try {
        std::ifstream file(path);
        auto rules = ReadStrict<MatchRules>(Json::Parse(std::string(std::istreambuf_iterator<char>(file), {})));
        // These lists are assigned after the file is read, so the catalogue's rows are the ones
        // that count.
        rules.tanks = ReadJson<std::vector<TankStats>>(Json::Parse(catalogue.tables.at("tanks").json));
        rules.abilities = ReadJson<std::vector<AbilityStats>>(Json::Parse(catalogue.tables.at("abilities").json));
        rules.subAbilities =
            ReadJson<std::vector<SubAbilityStats>>(Json::Parse(catalogue.tables.at("subAbilities").json));
        return rules;
    } catch (const JsonError& error) {
        throw std::runtime_error(fmt::format("{}: {}", path.string(), error.what()));
    }
}

}  // namespace hb::standin
