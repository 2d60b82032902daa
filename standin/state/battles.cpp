/*
 * Turns the results of a battle's seats into score lines and pays them out on request.
 * RecordBattle gives each account its own copy of all lines with its own line marked; ClaimBattle
 * finds that copy by battle id and runs Credit once, guarded by `credited`. Balances therefore
 * change at the claim, not at the report. Credit writes rank gold and the chest back into the
 * stored line, so a repeated claim shows what was paid.
 */
#include "standin/state/battles.h"

#include "standin/state/chests.h"
#include "standin/state/refusal.h"

namespace hb::standin {
namespace {

constexpr size_t kBattlesKept = 10;

ScoreLine LineOf(const SeatResult& result, const Rewards& rewards) {
    // With 10 for playing, 20 for winning and 3 for a takedown, a win with 4 takedowns earns 10 +
    // 20 + 12 = 42.
    const auto earned = [&](uint32_t Reward::* amount) {
        return rewards.played.*amount + (result.won ? rewards.won.*amount : 0) +
               rewards.takedown.*amount * result.takedowns;
    };
    return {.tank_id = result.seat.tankId,
            .skin = result.seat.skin,
            .username = result.seat.name,
            .team = result.seat.team,
            .deaths = result.deaths,
            .takedowns = result.takedowns,
            .damage = result.damage,
            .healing = result.healing,
            .xp = earned(&Reward::xp),
            .gold = earned(&Reward::gold),
            .gems = earned(&Reward::gems)};
}

/// Completes the account's own line with what new ranks bring and with the chest, and pays it all out.
void Credit(Account& account, ScoreLine& line, bool won, const Catalogue& catalogue, std::mt19937& random) {
    const uint32_t xpBefore = account.xp;
    account.xp += line.xp;
    for (const LevelPlayerRow& rank : catalogue.levelPlayers) {
        // Relies on rows in ascending order of xp, and a threshold must be exceeded, not just met.
        // With rows at 100, 200 and 300, going from 100 to 250 pays the gold of the first two: 100
        // was not yet passed before.
        if (account.xp <= rank.xp) break;
        account.bit |= rank.bitAccount;
        if (xpBefore <= rank.xp) line.gold += rank.gold;
    }
    line.bit = account.bit;
    // Paid only after the loop, which may have raised the line's gold.
    account.gold += line.gold;
    account.gems += line.gems;
    ++account.played;

    OwnTank& tank = account.Tank(line.tank_id);
    tank.xp += line.xp;
    tank.wins += won ? 1 : 0;
    tank.deaths += line.deaths;
    tank.takedowns += line.takedowns;
    ++tank.played;

    // With all slots taken there is no chest, and `loot` stays 0.
    if (account.chests.size() < catalogue.rules.chestSlots) {
        // Only a win draws from the better chests.
        line.loot = won ? DrawChestType(catalogue, random) : catalogue.rules.chests.front().type;
        account.AddChest(line.loot);
    }
}

}  // namespace

void RecordBattle(Store& store, const std::string& battleId, const std::vector<SeatResult>& results) {
    const auto catalogue = store.Data();
    std::vector<ScoreLine> lines;
    for (const SeatResult& result : results) lines.push_back(LineOf(result, catalogue->rules.rewards));

    for (size_t i = 0; i < results.size(); ++i) {
        // A seat without a user id has no account to update, but its line still shows in the
        // others' results.
        if (results[i].seat.userId.empty()) continue;
        store.Update(results[i].seat.userId, [&](Account& account) {
            Battle battle{battleId, lines, results[i].won, false};
            battle.stats[i].me = true;
            // A later report knows more of how the others did; one that was credited stays as it was paid out.
            if (Battle* known = FindRow(account.battles, &Battle::id, battleId)) {
                if (!known->credited) *known = std::move(battle);
                return;
            }
            account.battles.push_back(std::move(battle));
            // A battle dropped here can no longer be claimed.
            if (account.battles.size() > kBattlesKept) account.battles.erase(account.battles.begin());
        });
    }
}

std::vector<ScoreLine> ClaimBattle(Account& account, const std::string& battleId, const Catalogue& catalogue,
                                   std::mt19937& random) {
    Battle* battle = FindRow(account.battles, &Battle::id, battleId);
    if (!battle) throw Refusal("There is no result for this battle.");
    if (!battle->credited) {
        battle->credited = true;
        // The marked line exists because RecordBattle sets `me` in each copy it stores.
        Credit(account, *FindRow(battle->stats, &ScoreLine::me, true), battle->won, catalogue, random);
    }
    return battle->stats;
}

}  // namespace hb::standin
