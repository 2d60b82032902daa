/*
 * Carries out what a player does in the lounge: settings, scores, upgrades, purchases, chests and
 * awards. FindLoungeAction() turns a path into a function, which gets the request, the account,
 * the catalogue and the random generator in one LoungeCall. The functions change the account in
 * place and encode their reply from the result. A thrown Refusal undoes the whole call, so a check
 * may also come after a payment, as in BuyChest(). Chests bought, earned or awarded are all opened
 * through OpenChest().
 */
#include "standin/web/lounge_actions.h"

#include "standin/state/battles.h"
#include "standin/state/chests.h"
#include "standin/state/json_text.h"
#include "standin/state/server_time.h"
#include "standin/web/player_name.h"

namespace hb::standin {
namespace {

/// The chest id under which the bounty page asks for its daily chest.
constexpr std::string_view kBountyChestId = "1";

struct UpgradeReply {
    UserReply user;
    CardStack card;
};
HB_RECORD(UpgradeReply, user, card)

struct CardPurchaseReply {
    uint32_t gold = 0;
    uint32_t gems = 0;
    CardStack cards;
    int32_t gm = 0;
};
HB_RECORD(CardPurchaseReply, gold, gems, cards, gm)

struct ScoreReply {
    std::vector<ScoreLine> stats;
    std::vector<Chest> myLoots;
};
HB_RECORD(ScoreReply, stats, myLoots)

struct AwardReply {
    OpenedChest lootBox;
};
HB_RECORD(AwardReply, lootBox)

/// The volume and graphics settings are the device's own, so only the name is kept.
std::string SaveSettings(const LoungeCall& call) {
    // Without a name nothing changes, and the reply is simply the current user record.
    if (call.request.Has("username")) {
        const std::string name = call.request.Text("username");
        if (!IsPlayerName(name)) throw Refusal(kPlayerNameRule);
        call.account.username = name;
    }
    return Encode(UserReply::Of(call.account));
}

std::string Score(const LoungeCall& call) {
    // The claim is a statement of its own so that the chests in the reply are read after it has
    // run.
    auto stats = ClaimBattle(call.account, call.request.Text("battle_id"), call.catalogue, call.random);
    return Encode(ScoreReply{std::move(stats), call.account.chests});
}

std::string UpgradeCard(const LoungeCall& call) {
    // The pointer leads into the account itself, so the change to `used` below is the upgrade.
    CardStack* card = FindRow(call.account.cards, &CardStack::id, call.request.Number<uint16_t>("card_id"));
    if (!card || (card->type & CardRow::kAbility) == 0) throw Refusal("You hold no card of that ability.");
    const LevelCardRow& tier = call.catalogue.TierAt(card->used);
    // Compares addresses, not contents: the last row of the table is the top tier. This needs
    // TierAt() to return a reference into levelCards, never to a copy.
    if (&tier == &call.catalogue.levelCards.back()) throw Refusal("That ability is at its highest tier.");
    // `count` includes the cards already used. With 12 held and 8 used, 4 are free, so a tier that
    // takes 5 is refused.
    if (card->count - card->used < tier.count) throw Refusal("You need more cards for that upgrade.");

    call.account.PayGold(tier.gold);
    // Cards are not removed but marked as used, and TierAt() reads the next tier from that sum.
    card->used += tier.count;
    // Raised before the reply is built, because the user record carries this number as `mcd`.
    ++call.account.cardsVersion;
    return Encode(UpgradeReply{UserReply::Of(call.account), *card});
}

std::string BuyTank(const LoungeCall& call) {
    const TankRow* tank = FindRow(call.catalogue.tanks, &TankRow::id, call.request.Number<uint8_t>("tank_id"));
    const bool developer = (call.account.bit & Account::kDeveloper) != 0;
    // The developer bit opens tanks that are not for everyone, but not those that are still to
    // come.
    if (!tank || (tank->bit & TankRow::kComingSoon) != 0 || !(tank->IsForEveryone() || developer)) {
        throw Refusal("That tank is not for sale.");
    }
    // A reference into the account, so setting `purchased` below is what hands over the tank. It
    // is tested before the payment, so that a repeated request costs nothing.
    OwnTank& own = call.account.Tank(tank->id);
    if (own.purchased) throw Refusal("You already own that tank.");
    call.account.PayGold(tank->gold);
    own.purchased = true;
    return Encode(UserReply::Of(call.account));
}

std::string BuyCard(const LoungeCall& call) {
    Account& account = call.account;
    const auto id = call.request.Number<uint16_t>("id");
    const DailyOffers offers = call.catalogue.OffersOf(account.today.number);
    const bool isSkin = std::ranges::count(offers.skinInShop, id) > 0;
    if (!isSkin && std::ranges::count(offers.cardInShop, id) == 0) throw Refusal("That card is not on offer today.");

    // Relies on each id on offer having a row among the cards.
    const CardRow& card = *FindRow(call.catalogue.cards, &CardRow::id, id);
    // The price depends on how many were bought today. With prices {100, 200, 300} and one bought,
    // the next costs 200, and after three the card is sold out. A skin has a list of one price, so
    // it sells once a day.
    const std::vector<uint32_t> prices =
        isSkin ? std::vector{call.catalogue.RarityOf(card).skinGold} : call.catalogue.rules.abilityGold;
    const auto bought = static_cast<size_t>(std::ranges::count(account.today.bought, id));
    if (bought >= prices.size()) throw Refusal("That card is sold out for today.");

    account.PayGold(prices[bought]);
    account.today.bought.push_back(id);
    // AddCards() delivers the card here, while the reply is put together. Braces are evaluated
    // from left to right, so gold and gems are read after the payment and before the card is
    // added.
    return Encode(CardPurchaseReply{account.gold, account.gems, account.AddCards(card, 1), account.today.number});
}

const ShopRow& PayForOffer(const LoungeCall& call, std::string_view type) {
    const ShopRow* offer = FindRow(call.catalogue.shops, &ShopRow::id, call.request.Number<uint16_t>("id"));
    // The type's beginning ties an offer to its path: without this test, a chest offer could be
    // bought as gold.
    if (!offer || !offer->type.starts_with(type)) throw Refusal("That offer cannot be bought here.");
    call.account.PayGems(offer->gems);
    return *offer;
}

std::string BuyGold(const LoungeCall& call) {
    call.account.gold += PayForOffer(call, "gold").amount;
    return Encode(UserReply::Of(call.account));
}

std::string BuyChest(const LoungeCall& call) {
    // The offer's image names the chest rule. The gems are paid before the rule is looked up, and
    // the Refusal below gives them back.
    const ChestRule* rule = FindRow(call.catalogue.rules.chests, &ChestRule::name, PayForOffer(call, "loot").image);
    if (!rule) throw Refusal("There is no such kind of chest.");
    return Encode(OpenChest(call.account, rule->type, call.catalogue, call.random));
}

std::string OpenBounty(const LoungeCall& call) {
    if (call.account.today.bountyTaken) throw Refusal("You have had today's bounty. Come back tomorrow.");
    call.account.today.bountyTaken = true;
    return Encode(OpenChest(call.account, call.catalogue.rules.bountyChest, call.catalogue, call.random));
}

std::string UseChest(const LoungeCall& call) {
    const std::string id = call.request.Text("_id");
    if (id == kBountyChestId) return OpenBounty(call);

    std::vector<Chest>& chests = call.account.chests;
    Chest* chest = FindRow(chests, &Chest::_id, id);
    // A missing chest leaves `kind` null as well, so one test covers both an unknown id and an
    // unknown type.
    const LootRow* kind = chest ? FindRow(call.catalogue.loots, &LootRow::type, chest->type) : nullptr;
    if (!kind) throw Refusal("You have no such chest.");

    const std::string action = call.request.Text("action");
    if (action == "request") {
        // Asking again for the chest whose timer runs is harmless: the first reply may have been lost.
        if (chest->open == 0) {
            // Any start time other than 0 counts, so a chest whose time is up still blocks the
            // others until it is opened.
            if (std::ranges::any_of(chests, &Chest::open)) throw Refusal("Another chest is being opened.");
            // The moment at which the chest may be opened: started at 1000 with an opentime of
            // 3600 it is 4600, and "open" succeeds from 4600 on.
            chest->open = ServerTime::Now().unixSeconds + kind->opentime;
        }
        return Encode(*chest);
    }
    if (action == "unlock") {
        // Paying skips the wait, whether or not the timer was started.
        call.account.PayGems(kind->openGems);
    } else if (action != "open") {
        throw Refusal(R"(The field "action" must be "request", "unlock" or "open".)");
    } else if (chest->open == 0 || chest->open > ServerTime::Now().unixSeconds) {
        throw Refusal("That chest is still locked.");
    }

    // Compares with the local id, since erasing moves the chests. `chest` is not valid after this,
    // while `kind` points into the catalogue and stays usable.
    std::erase_if(chests, [&](const Chest& held) { return held._id == id; });
    OpenedChest opened = OpenChest(call.account, kind->type, call.catalogue, call.random);
    // The reply names the chest that the client asked to open.
    opened._id = id;
    return Encode(opened);
}

std::string ClaimAward(const LoungeCall& call) {
    if (call.request.Has("_id")) return UseChest(call);

    std::vector<uint32_t>& awards = call.account.awards;
    // Without "oid" the oldest award is taken, since new ones are added at the end. If the list is
    // empty, begin() equals end() and the test below refuses. The id is read as 64 bits, so one
    // too large for an award is just not found.
    const auto award =
        call.request.Has("oid") ? std::ranges::find(awards, call.request.Number<uint64_t>("oid")) : awards.begin();
    if (award == awards.end()) throw Refusal("No award is waiting.");
    awards.erase(award);
    return Encode(AwardReply{OpenChest(call.account, call.catalogue.rules.adChest, call.catalogue, call.random)});
}

}  // namespace

LoungeAction FindLoungeAction(const std::string& path) {
    // Built once, on the first call, and only read afterwards, so several threads may search it.
    static const std::map<std::string, LoungeAction> kActions = {
        {"/settings", SaveSettings}, {"/score", Score},      {"/myCard", UpgradeCard},
        {"/tankBuy", BuyTank},       {"/shopCard", BuyCard}, {"/shop", BuyGold},
        {"/shopLootBox", BuyChest},  {"/myLoot", UseChest},  {"/award", ClaimAward},
    };
    const auto found = kActions.find(path);
    return found == kActions.end() ? nullptr : found->second;
}

}  // namespace hb::standin
