/*
 * Applies tier upgrades to an ability's stats and writes the texts that describe them. An upgrade
 * is a row spread over three parallel lists, `tiers`, `types` and `values`, and `kStats` maps the
 * code in `types` to a field, a label and a unit. `UpdateStatsToCurrentTier` adds rows to a copy
 * of the stats, while `GetNextTierDescription` prints the rows of the coming tier without applying
 * them. Both text methods return two columns, labels first and amounts second.
 */
#include "abilities/framework/ability.h"
#include "platform/text/text.h"

namespace hb {
namespace {

using Texts = std::array<std::string, 2>;

/// How the next-tier text writes an amount. All but `WholeOrZero` leave a zero out.
enum class Format : std::uint8_t { Decimals, Whole, WholeOrZero };

/// What the code of a tier row means. A stat is either a number or a count.
struct Stat {
    // Must be unique within `kStats`, since `FindStat` stops at the first match.
    std::uint16_t code;
    std::string_view label;
    std::string_view unit;
    // Exactly one of the two pointers is set in each entry. `ApplyRow` relies on it and uses
    // `count` whenever `number` is null.
    float DataAbility::* number = nullptr;
    std::uint8_t DataAbility::* count = nullptr;
    Format format = Format::Decimals;
};

constexpr std::uint16_t kDamage = 1;
constexpr std::uint16_t kHealing = 2;
constexpr std::uint16_t kDuration = 5;
constexpr std::uint16_t kBlankLines[] = {70, 71};
constexpr std::uint16_t kLock = 100;
constexpr std::uint16_t kUnlock = 101;

// Codes 3 and 65 change the same field and differ only in their text. The lock and unlock codes
// are absent on purpose of lookup: `FindStat` gives null for them, so they alter bits but print no
// line.
constexpr Stat kStats[] = {
    {kDamage, "Damage", " points", &DataAbility::damage},
    {kHealing, "Healing", " points", &DataAbility::healing},
    {3, "Value", " points", &DataAbility::value},
    {4, "Casttime", " seconds", &DataAbility::casttime},
    {kDuration, "Duration", " seconds", &DataAbility::duration},
    {6, "Cooldown", " seconds", &DataAbility::cooldown},
    {7, "Angle", " angle", &DataAbility::angle},
    {8, "Radius", " meters", &DataAbility::radius},
    {9, "Range", " meters", &DataAbility::range},
    {10, "Distance", "", &DataAbility::distance},
    {11, "Units", "", nullptr, &DataAbility::units, Format::WholeOrZero},
    {12, "Pulse", " seconds", &DataAbility::pulse, nullptr, Format::Whole},
    {13, "Charges", "", nullptr, &DataAbility::charges, Format::Whole},
    {14, "Speed Reduced to", " %", &DataAbility::speed},
    {63, "Critical hit", " %", &DataAbility::critical},
    {64, "Secondary", "", &DataAbility::secondary},
    {65, "Heal", "% when Homing", &DataAbility::value},
};

const Stat* FindStat(std::uint16_t code) {
    const Stat* stat = std::ranges::find(kStats, code, &Stat::code);
    return stat == std::end(kStats) ? nullptr : stat;
}

/// The rows that all three lists have.
std::size_t RowCount(const DataAbility& stats) {
    // Taking the shortest length keeps an index valid in all three lists; surplus entries in a
    // longer one are ignored.
    return std::min({stats.tiers.size(), stats.types.size(), stats.values.size()});
}

void ApplyRow(DataAbility& stats, std::uint16_t code, float amount) {
    // For the lock codes the amount is a bit mask: unlocking with 6 sets the bits 2 and 4, and
    // locking with 2 afterwards leaves 4.
    const auto whole = static_cast<std::uint32_t>(TruncateToInt(amount));
    if (code == kLock) stats.bitAbilityUnlock &= ~static_cast<BitAbilityUnlock>(whole);
    if (code == kUnlock) stats.bitAbilityUnlock |= static_cast<BitAbilityUnlock>(whole);
    const Stat* stat = FindStat(code);
    if (stat == nullptr) return;
    if (stat->number != nullptr) {
        stats.*stat->number += amount;
    } else {
        // A negative amount works through unsigned wrap-around: a count of 5 with -2 becomes 3
        // once the sum is cut to eight bits.
        stats.*stat->count = static_cast<std::uint8_t>(stats.*stat->count + whole);
    }
}

// Adds one line to both columns, which keeps a label level with its amount.
void AddLine(Texts& texts, std::string_view label, std::string_view number, std::string_view unit) {
    texts[0] += fmt::format("{}\n", label);
    texts[1] += fmt::format("<color=blue><b>{}</b></color>{}\n", number, unit);
}

std::string Signed(float amount, Format format) {
    // The sign is put back by hand below, so the test for zero sees plain digits and also catches
    // amounts that round to nothing. With `Decimals`, -2.5 becomes "-2.5" and 4 becomes "+4".
    const std::string digits = ToTrimmed(std::abs(amount), format == Format::Decimals ? 2 : 0);
    if (digits == "0") return format == Format::WholeOrZero ? "+0" : "";
    return (amount < 0 ? "-" : "+") + digits;
}

std::string_view UnitsLabel(std::uint8_t abilityId) {
    constexpr std::uint8_t kStinger = 31;
    constexpr std::uint8_t kMissile = 44;
    constexpr std::uint8_t kLabelledAsHook = 98;
    if (abilityId == kStinger || abilityId == kMissile) return "Missiles";
    return abilityId == kLabelledAsHook ? "Grabbing Hook" : "Units";
}

}  // namespace

// Works on its own copy, so the caller's stats stay as they were. With a damage of 100 and rows of
// +5, +10 and +20 for tiers 1 to 3, tier 2 gives 115, or 110 with `onlyNextTier`. The copy keeps
// its rows, so passing a result in again would add them twice.
DataAbility Ability::UpdateStatsToCurrentTier(std::uint8_t tier, DataAbility abilityStats, bool onlyNextTier) {
    for (std::size_t row = 0; row < RowCount(abilityStats); ++row) {
        if (onlyNextTier ? abilityStats.tiers[row] == tier : abilityStats.tiers[row] <= tier) {
            ApplyRow(abilityStats, abilityStats.types[row], abilityStats.values[row]);
        }
    }
    return abilityStats;
}

Texts Ability::SetTextStats(const DataAbility& abilityStats) {
    Texts texts;
    const auto is = [&](TypeAbility type) { return HasAny(abilityStats.type, type); };
    const auto add = [&](std::string_view label, float value, std::string_view unit, int decimals = 2) {
        // A stat of zero gets no line in either column.
        if (value != 0) AddLine(texts, label, ToTrimmed(value, decimals), unit);
    };

    const std::string_view plainOrOvertime = is(TypeAbility::DamageOvertime) ? "Damage Overtime" : "Damage";
    // A shield takes precedence over damage overtime when the type has both.
    add(is(TypeAbility::DamageShield) ? "Damage Shield" : plainOrOvertime, abilityStats.damage, " points");
    if (is(TypeAbility::Healing | TypeAbility::HealingOvertime)) {
        add(is(TypeAbility::Healing) ? "Healing" : "Healing Overtime", abilityStats.healing, " points");
    }
    add("Casttime", abilityStats.casttime, " seconds");
    if (!is(TypeAbility::IgnoreProgressionDuration)) add("Duration", abilityStats.duration, " seconds");
    add("Cooldown", abilityStats.cooldown, " seconds");
    add("Range", abilityStats.range, " meters");
    add("Radius", abilityStats.radius, " meters");
    add("Angle", abilityStats.angle, " angle");
    add("Charges", abilityStats.charges, "");
    add(UnitsLabel(abilityStats.id), abilityStats.units, " units");
    // The stat is a fraction here: 0.3 is shown as 30 %.
    add("Area Speed Reduction", abilityStats.speed * 100, " %", 0);
    if (abilityStats.critical != 0) AddLine(texts, "Critical hit change", ToText(abilityStats.critical), " %");
    return texts;
}

Texts Ability::GetNextTierDescription(std::uint8_t currentTier, const DataAbility& abilityStats) {
    Texts texts;
    const auto is = [&](TypeAbility type) { return HasAny(abilityStats.type, type); };
    for (std::size_t row = 0; row < RowCount(abilityStats); ++row) {
        // The sum is an int, so a tier of 255 looks for 256 and does not wrap round to 0.
        if (abilityStats.tiers[row] != currentTier + 1) continue;
        const std::uint16_t code = abilityStats.types[row];
        // These codes have no entry in `kStats`, so such a row adds only a line break to the
        // amounts and then moves on.
        if (std::ranges::count(kBlankLines, code) > 0) texts[1] += '\n';
        const Stat* stat = FindStat(code);
        if (stat == nullptr || (code == kDuration && is(TypeAbility::IgnoreProgressionDuration))) continue;

        const bool overtime = (code == kDamage && is(TypeAbility::DamageOvertime)) ||
                              (code == kHealing && is(TypeAbility::HealingOvertime));
        // Shows the change and not the new total: a damage row of 25 reads "+25 points".
        AddLine(texts, fmt::format("{}{}", stat->label, overtime ? " Overtime" : ""),
                Signed(abilityStats.values[row], stat->format), stat->unit);
    }
    // No label was written, so no row of the next tier has anything to show.
    if (texts[0].empty()) texts[0] = "Reached the End";
    return texts;
}

}  // namespace hb
