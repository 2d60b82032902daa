/*
 * Answers a client's web requests with JSON text, or throws a Refusal. Handle() first serves the
 * two paths that need no session, the sign-in and the ad callback; any other path must pass
 * Authenticate(), which yields a copy of the account. Reads are answered from that copy and the
 * catalogue, while changes run inside store.Update() on the account it passes in. The mutex guards
 * the status and the award notices, and the ports are atomics, since requests may come on several
 * threads. AdWatched() queues notices until TakeAwardNotices() fetches them.
 */
#include "standin/web/game_api.h"

#include <utility>

#include "standin/loopback.h"
#include "standin/state/json_text.h"
#include "standin/state/secrets.h"
#include "standin/state/server_time.h"
#include "standin/web/lounge_actions.h"
#include "standin/web/player_name.h"

namespace hb::standin {
namespace {

/// The name a client sends when its player has no game-services account.
constexpr std::string_view kNoName = "unknown";

struct GameReply {
    bool active;
    int32_t build;
    float av;
    int32_t gm;
    int32_t tk, ab, sab, sn, pl, lb, an, pf, cd, lp, lt, lc, sp;
    int32_t secToReset;
    int32_t serverTimestamp;
    std::vector<uint8_t> freeToPlay;
    std::vector<uint16_t> cardInShop;
    std::vector<uint16_t> skinInShop;
    std::string notes;
};
HB_RECORD(GameReply, active, build, av, gm, tk, ab, sab, sn, pl, lb, an, pf, cd, lp, lt, lc, sp, secToReset,
          serverTimestamp, freeToPlay, cardInShop, skinInShop, notes)

struct MyCardsReply {
    std::vector<CardStack> cards;
    /// What was bought today of the offer at the same position.
    std::vector<int32_t> cardInShop;
    std::vector<bool> skinInShop;
    int32_t gm = 0;
};
HB_RECORD(MyCardsReply, cards, cardInShop, skinInShop, gm)

struct TankTiersReply {
    std::vector<AbilityTier> ability;
    uint32_t xp = 0;
};
HB_RECORD(TankTiersReply, ability, xp)

std::string MyCards(const Account& account, const Catalogue& catalogue) {
    // The day number stored in the account picks the offers, not the clock, so that they belong to
    // the same day as the purchases counted below.
    const DailyOffers offers = catalogue.OffersOf(account.today.number);
    // Purchases are a plain list with repeats: with {7, 7, 9} bought, id 7 gives 2, id 9 gives 1
    // and any other id 0.
    const auto bought = [&](uint16_t id) { return static_cast<int32_t>(std::ranges::count(account.today.bought, id)); };
    MyCardsReply reply{account.cards, {}, {}, account.today.number};
    for (const uint16_t id : offers.cardInShop) reply.cardInShop.push_back(bought(id));
    // Yes or no is enough here, because BuyCard() sells a skin only once a day.
    for (const uint16_t id : offers.skinInShop) reply.skinInShop.push_back(bought(id) > 0);
    return Encode(reply);
}

}  // namespace

std::string GameApi::Handle(const WebRequest& request) {
    const std::string& path = request.path;
    // These two must stay ahead of Authenticate(): a client that signs in may have no credential
    // yet, and the ad callback does not come from a player.
    if (path == "/a/login") return SignIn(request);
    if (path == "/adWatched") return AdWatched(request);

    // This is a copy, good for reading. A change made to it would be lost, so changes go through
    // store.Update().
    const Account account = Authenticate(request);
    const auto catalogue = store.Data();
    if (path == "/a/games" || path == "/gameInShop") return GameRecord();
    // The credential outlives this: a client that resumes soon after uses it again without signing in.
    if (path == "/logout") return "{}";
    if (path == "/wealthbar" || path == "/tank") return Encode(UserReply::Of(account));
    if (path == "/myCards") return MyCards(account, *catalogue);
    if (path == "/myLoots") return Encode(account.chests);
    // One path has two replies: the tiers of a single tank when "tank_id" is given, otherwise the
    // caller's own tanks.
    if (path == "/myTanks") return request.Has("tank_id") ? TankTiers(request) : Encode(account.tanks);
    if (path == "/feedback") {
        store.AddFeedback(account.id, request.Text("text"));
        return "{}";
    }
    if (const LoungeAction action = FindLoungeAction(path)) {
        std::string reply;
        // The action works on the account of the transaction, not on the copy above, which
        // supplies only the id. A Refusal leaves through Update(), so that no reply is returned.
        store.Update(account.id, [&](Account& changing) { reply = action({request, changing, *catalogue, random}); });
        return reply;
    }
    // The tables come last, so a fixed path above wins over a table of the same name. The table
    // "tanks", for example, is served at "/tanks" from its ready JSON text.
    for (const auto& [name, table] : catalogue->tables) {
        if (path == "/" + name) return table.json;
    }
    // Only signed-in clients get this far; without a session, an unknown path is answered with
    // "Sign in first."
    throw Refusal("There is no such path.", Refusal::kNotFound);
}

void GameApi::SetPorts(uint16_t web, uint16_t coordinator) {
    webPort = web;
    coordinatorPort = coordinator;
}

void GameApi::SetStatus(const ServiceStatus& newStatus) {
    const std::lock_guard lock(mutex);
    status = newStatus;
}

std::vector<AwardNotice> GameApi::TakeAwardNotices() {
    const std::lock_guard lock(mutex);
    // Taking and emptying are one step under the lock, so a notice is handed out once and one that
    // arrives meanwhile is not lost.
    return std::exchange(awardNotices, {});
}

Account GameApi::Authenticate(const WebRequest& request) {
    const std::optional<Credential> credential = ParseCredential(request.authorization);
    const auto session = credential ? store.FindSession(credential->token) : std::nullopt;
    // A known token is not enough: it must come with the device for which the session was opened.
    // Without a credential the session is empty too, so the credential is only read when there is
    // one.
    if (!session || session->deviceId != credential->deviceId) throw Refusal("Sign in first.", Refusal::kUnauthorized);
    return store.Find(session->accountId).value();
}

std::string GameApi::SignIn(const WebRequest& request) {
    const std::string deviceId = request.Text("device_id");
    if (deviceId.empty()) throw Refusal("The sign-in names no device.");
    const std::string name = request.Text("username");
    // An unsuitable name does not stop the sign-in. "unknown", or "Al" with its two characters, is
    // passed on as an empty text.
    const auto [account, token] = store.SignIn(deviceId, name != kNoName && IsPlayerName(name) ? name : "");

    Json reply = ToJson(UserReply::Of(account));
    reply.Set("_id", account.id);
    reply.Set("pwg", token);
    reply.Set("gcIP", kLoopback);
    reply.Set("gcPort", coordinatorPort.load());
    reply.Set("aIP", kLoopback);
    reply.Set("aPort", webPort.load());
    return reply.Dump();
}

std::string GameApi::GameRecord() {
    const auto catalogue = store.Data();
    // at() throws when a table is missing, so the game record needs every table named below.
    const auto version = [&](const char* table) { return catalogue->tables.at(table).version; };
    // The clock is read once. Two readings on either side of the shop reset could pair the old day
    // with the new countdown.
    const ServerTime now = ServerTime::Now();
    const DailyOffers offers = catalogue->OffersOf(now.ShopDay());

    // Held until the reply is encoded, because the status is read field by field and SetStatus()
    // may run on another thread.
    const std::lock_guard lock(mutex);
    return Encode(GameReply{.active = status.active,
                            .build = status.build,
                            .av = status.version,
                            .gm = now.ShopDay(),
                            .tk = version("tanks"),
                            .ab = version("abilities"),
                            .sab = version("subAbilities"),
                            .sn = version("skins"),
                            .pl = version("palettes"),
                            .lb = version("loots"),
                            .an = version("arenas"),
                            .pf = version("prefabs"),
                            .cd = version("cards"),
                            .lp = version("levelPlayers"),
                            .lt = version("levelTanks"),
                            .lc = version("levelCards"),
                            .sp = version("shops"),
                            .secToReset = now.SecondsToShopReset(),
                            .serverTimestamp = now.unixSeconds,
                            .freeToPlay = offers.freeToPlay,
                            .cardInShop = offers.cardInShop,
                            .skinInShop = offers.skinInShop,
                            .notes = status.notes.value_or(catalogue->rules.notes)});
}

std::string GameApi::TankTiers(const WebRequest& request) {
    const auto catalogue = store.Data();
    const TankRow* tank = FindRow(catalogue->tanks, &TankRow::id, request.Number<uint8_t>("tank_id"));
    // The tiers are those of the player named in "user_id", who need not be the one who asks.
    const std::optional<Account> owner = store.Find(request.Text("user_id"));
    // Scripted players have no account, and the client gives them the lowest tiers.
    if (!tank || !owner) return "[]";
    return Encode(TankTiersReply{owner->Tiers(*tank, *catalogue), owner->TankXp(tank->id)});
}

std::string GameApi::AdWatched(const WebRequest& request) {
    // The account id stands between the coordinator's end point and the item, both in hexadecimal digits.
    constexpr size_t kEndPointDigits = 16;
    constexpr size_t kItemDigits = 4;
    const std::string rewardId = request.Text("sid");
    if (rewardId.size() <= kEndPointDigits + kItemDigits) throw Refusal("The field \"sid\" is no reward id.");

    // The check above keeps this subtraction from wrapping and leaves at least one digit. A reward
    // id of 44 characters gives 44 - 16 - 4 = 24 for the account id, starting at position 16.
    AwardNotice notice{rewardId.substr(kEndPointDigits, rewardId.size() - kEndPointDigits - kItemDigits), 0};
    // The serial is drawn and stored in one transaction, so the notice carries the same number as
    // the waiting award, by which ClaimAward() can find it.
    store.Update(notice.accountId, [&](Account& account) {
        notice.orderId = account.NextSerial();
        account.awards.push_back(notice.orderId);
    });
    // Locked only after the update: the notice appears once the award is in the account, and the
    // mutex is not held while the store works. If the update throws, no notice is queued.
    const std::lock_guard lock(mutex);
    awardNotices.push_back(notice);
    return "{}";
}

}  // namespace hb::standin
