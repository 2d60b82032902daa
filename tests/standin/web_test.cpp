#include <future>

#include "platform/async/clock.h"
#include "standin/state/battles.h"
#include "standin/state/json_text.h"
#include "tests/standin/stand_in_fixture.h"

namespace hb::standin {
namespace {

constexpr double kDayMs = 86400e3;

int64_t Number(const Json& json, const char* key) { return json[key].AsInteger(); }
// A refusal is told by a non-empty message in the body, not by the HTTP status.
bool Refused(const Json& reply) { return reply["msg"].IsString() && !reply["msg"].AsString().empty(); }

class StandInWeb : public StandInFixture {
protected:
    // The option shapes accounts when they are first created, so it has to be set and the server
    // restarted before the sign-in. This account starts with 5000 gold and 400 gems.
    Caller Veteran() {
        options.account = "veteran";
        Restart();
        return SignIn("phone");
    }
};

TEST_F(StandInWeb, AccountsAndCredentialsOutliveLogoutAndRestart) {
    // The device id contains a colon, which also separates it from the password in the
    // credentials, so the server must not split at the first one.
    Caller first = SignIn("KVO-a:b");
    EXPECT_EQ(Number(first.user, "aPort"), standIn->BoundPorts().web);
    EXPECT_EQ(Number(first.user, "gcPort"), standIn->BoundPorts().coordinator);
    first("/settings", {{"username", "Ada & Co"}});
    first("/logout");

    options.account = "developer";
    Restart();
    first.port = standIn->BoundPorts().web;
    EXPECT_EQ(first("/wealthbar")["username"].AsString(), "Ada & Co");
    const Caller again = SignIn("KVO-a:b");
    EXPECT_EQ(again.Id(), first.Id());
    // Changing the option leaves an existing account's rights as they were; only the new account
    // below gets the developer bit.
    EXPECT_EQ(Number(again.user, "bit") & Account::kDeveloper, 0);
    EXPECT_NE(Number(SignIn("other").user, "bit") & Account::kDeveloper, 0);
}

TEST_F(StandInWeb, WrongCredentialsGet401) {
    const Caller player = SignIn("phone");
    // In turn: no credentials, text that is not Base64, a wrong password, and a valid password
    // under another device id. The port of 0 is never used, as only the authorization is taken
    // from that caller.
    for (const std::string& authorization :
         {std::string(), std::string("Basic ***"), "Basic " + ToBase64("phone:guess"),
          CallerOf(0, "another phone", player.user).authorization}) {
        EXPECT_EQ(Post(player.port, "/tanks", {}, authorization).status, 401) << authorization;
    }
    EXPECT_EQ(Post(player.port, "/tanks", {}, player.authorization).status, 200);
    standIn->State().EndSessions();
    EXPECT_EQ(Post(player.port, "/tanks", {}, player.authorization).status, 401);
}

TEST_F(StandInWeb, CardOffersGetDearerAndResetAtMidnight) {
    const Caller player = Veteran();
    const Json game = player("/a/games");
    const Form ability{{"id", game["cardInShop"].AsArray()[1].Dump()}};
    const Form skin{{"id", game["skinInShop"].AsArray()[0].Dump()}};
    EXPECT_EQ(Number(player("/shopCard", ability), "gold"), 5000 - 10);
    const Json second = player("/shopCard", ability);
    // The first card costs 10 and the second 15, which leaves 4975.
    EXPECT_EQ(Number(second, "gold"), 5000 - 10 - 15);
    EXPECT_EQ(Number(second["cards"], "count"), 1);
    EXPECT_FALSE(Refused(player("/shopCard", skin)));
    EXPECT_TRUE(Refused(player("/shopCard", skin)));
    // The ability is the second offer and was bought twice; the skin is the first of its two
    // offers and can be bought once.
    EXPECT_EQ(player("/myCards")["cardInShop"].Dump(), "[0,2,0,0]");
    EXPECT_EQ(player("/myCards")["skinInShop"].Dump(), "[true,false]");

    // No time has passed since the reply was read, so its seconds to the reset still hold.
    Clock::Advance(game["secToReset"].AsDouble() * 1000);
    EXPECT_EQ(Number(player("/gameInShop"), "gm"), Number(game, "gm") + 1);
    EXPECT_EQ(player("/myCards")["cardInShop"].Dump(), "[0,0,0,0]");
}

TEST_F(StandInWeb, PurchasesAndUpgradesChargeTheirPrice) {
    const Caller player = Veteran();
    EXPECT_EQ(Number(player("/tankBuy", {{"tank_id", "5"}}), "gold"), 3400);
    EXPECT_TRUE(Refused(player("/tankBuy", {{"tank_id", "5"}})));
    const Json bundle = player("/shop", {{"id", "1"}});
    // The tank cost 1600 gold; the bundle then adds 300 gold for 20 of the 400 gems.
    EXPECT_EQ(Number(bundle, "gold"), 3700);
    EXPECT_EQ(Number(bundle, "gems"), 380);

    player("/myCard", {{"card_id", "52"}});
    const Json upgrade = player("/myCard", {{"card_id", "52"}});
    // Two upgrades cost 20 and 50 gold, which leaves 3630.
    EXPECT_EQ(Number(upgrade["user"], "gold"), 3700 - 20 - 50);
    EXPECT_EQ(Number(upgrade["card"], "used"), 6);
    EXPECT_TRUE(Refused(player("/myCard", {{"card_id", "52"}})));
    const Json tiers = player("/myTanks", {{"tank_id", "2"}, {"user_id", player.Id()}});
    EXPECT_EQ(tiers["ability"].AsArray()[0].Dump(), R"({"id":52,"tier":3})");
}

TEST_F(StandInWeb, RefusalsSayWhyAndChangeNothing) {
    const Caller player = SignIn("phone");
    // The accounts are compared as encoded text, so a change to any encoded field shows, not only
    // one to gold or gems.
    const std::string before = Encode(standIn->State().Accounts());
    // The cases cover ids that are out of reach, unknown or too large for one byte (258 has the
    // same low byte as 2), things the player lacks, and hostile or malformed text.
    const std::vector<std::pair<std::string, Form>> cases = {
        {"/tankBuy", {{"tank_id", "8"}}},
        {"/tankBuy", {{"tank_id", "9"}}},
        {"/tankBuy", {{"tank_id", "258"}}},
        {"/shop", {{"id", "3"}}},
        {"/shop", {{"id", "11"}}},
        {"/shopLootBox", {{"id", "1"}}},
        {"/shopLootBox", {{"id", "26"}}},
        {"/shopCard", {{"id", "100"}}},
        {"/myCard", {{"card_id", "52"}}},
        {"/myLoot", {{"_id", "chest1"}, {"action", "open"}}},
        {"/score", {{"battle_id", "'; DROP TABLE accounts; --"}}},
        {"/award", {}},
        {"/settings", {{"username", "<b>me</b>"}}},
    };
    for (const auto& [path, form] : cases) {
        const HttpReply reply = Post(player.port, path, form, player.authorization);
        EXPECT_TRUE(reply.status == 200 && Refused(reply.body)) << path << reply.body.Dump();
        EXPECT_EQ(Encode(standIn->State().Accounts()), before) << path;
    }
}

TEST_F(StandInWeb, ChestsOpenByTimerGemsPurchaseOrBounty) {
    const Caller player = Veteran();
    const auto chest = [&](const char* id, const char* action) {
        return player("/myLoot", {{"_id", id}, {"action", action}});
    };
    EXPECT_TRUE(Refused(chest("chest1", "open")));
    // A request starts a timer of 60 seconds. Both calls see the same time, so the order in which
    // they are evaluated does not matter.
    EXPECT_EQ(Number(chest("chest1", "request"), "open"), Number(player("/a/games"), "serverTimestamp") + 60);
    // While one chest is being timed, no other can be started.
    EXPECT_TRUE(Refused(chest("chest2", "request")));
    EXPECT_TRUE(Refused(chest("chest1", "open")));

    Clock::Advance(60e3);
    const Json opened = chest("chest1", "open");
    EXPECT_EQ(Number(opened, "open"), -4);
    EXPECT_EQ(Number(opened, "gold"), 5030);
    EXPECT_EQ(opened["cards"].AsArray()[0].Dump(), R"({"id":100,"count":30,"used":0,"type":129})");
    const Account account = standIn->State().Accounts()[0];
    // The chest's second card is one the account already had 6 of, so its 2 are added to that
    // stack.
    EXPECT_EQ(FindRow(account.cards, &CardStack::id, Number(opened["cards"].AsArray()[1], "id"))->count, 6U + 2U);

    // Gems pay for a chest and are never in one: the chest page has no card to show them, so the price is the cost.
    EXPECT_EQ(Number(chest("chest2", "unlock"), "gems"), 400 - 12);
    EXPECT_EQ(player("/myLoots").Dump(), "[]");
    // Unlocking cost 12 of the 400 gems, and this box costs 15 of the remaining 388, which leaves
    // 373.
    EXPECT_EQ(Number(player("/shopLootBox", {{"id", "21"}}), "gems"), 388 - 15);

    // This id can be opened again only after a day has passed.
    EXPECT_FALSE(Refused(chest("1", "open")));
    EXPECT_TRUE(Refused(chest("1", "open")));
    Clock::Advance(kDayMs);
    EXPECT_FALSE(Refused(chest("1", "open")));
}

TEST_F(StandInWeb, ABattleIsCreditedOnceAndOpensTheShop) {
    const Caller player = SignIn("phone");
    // The first seat has no user id, so only the second one belongs to an account.
    std::vector<SeatResult> results = {{.seat = {.name = "Bot", .team = 2, .tankId = 1}},
                                       {{.userId = player.Id(), .team = 1, .tankId = 2}, true, 1, 2}};
    // A report made while others still played gives way to the one at the end, until the result is asked for.
    RecordBattle(standIn->State(), "b1", results);
    results[0].damage = 77;
    RecordBattle(standIn->State(), "b1", results);
    const Json score = player("/score", {{"battle_id", "b1"}});
    EXPECT_EQ(Number(score["stats"].AsArray()[0], "damage"), 77);
    results[0].damage = 99;
    RecordBattle(standIn->State(), "b1", results);
    // Once the result has been asked for, a later report changes nothing, and asking again gives
    // the same reply.
    EXPECT_EQ(player("/score", {{"battle_id", "b1"}}), score);

    const Json& mine = score["stats"].AsArray()[1];
    EXPECT_TRUE(mine["me"].AsBool());
    // These add up to 210.
    EXPECT_EQ(Number(mine, "gold"), 40 + 60 + 2 * 5 + 100) << "With the second rank's reward";
    EXPECT_EQ(Number(mine, "bit"), 1 + 512);
    ASSERT_EQ(score["myLoots"].AsArray().size(), 1U);
    EXPECT_EQ(score["myLoots"].AsArray()[0]["type"], mine["loot"]);
    // The result was asked for twice but credited once: a new account's 150 gold becomes 360.
    EXPECT_EQ(Number(player("/wealthbar"), "gold"), 150 + Number(mine, "gold"));
    EXPECT_EQ(player("/myTanks").AsArray()[0]["xp"], mine["xp"]);
}

TEST_F(StandInWeb, MisbehavesOnRequestWithoutCarryingAnythingOut) {
    const Caller player = Veteran();
    HttpService& web = standIn->Web();
    const auto buy = [&] { return Post(player.port, "/shop", {{"id", "1"}}, player.authorization); };

    // Each fault applies to one request, and they are used up in the order they were added, as the
    // four calls below expect.
    for (const WebFault& fault :
         {WebFault::Refuse(500), WebFault::Replace(""), WebFault::CutShort(), WebFault::NoLength()}) {
        web.Misbehave("/shop", fault, 1);
    }
    EXPECT_EQ(buy().status, 500);
    // An empty body is read as a null JSON value.
    EXPECT_TRUE(buy().body.IsNull());
    EXPECT_EQ(buy().status, 0);
    EXPECT_FALSE(buy().hasLength);
    web.Stop();
    EXPECT_EQ(buy().status, 0);
    web.Start();

    // Earlier purchases are on record too, and would end the wait below before the stalled one
    // arrived.
    web.ClearRequests();
    web.Misbehave("/shop", WebFault::Stall());
    // The purchase blocks until the stall is lifted, so it runs on another thread while this one
    // looks at the account.
    auto stalled = std::async(std::launch::async, buy);
    while (web.Requests("/shop").empty()) std::this_thread::yield();
    // Still the full 400, so none of the failed purchases before was carried out, nor yet the
    // stalled one.
    EXPECT_EQ(Number(player("/wealthbar"), "gems"), 400);
    // Lifting the fault lets the waiting purchase go through, which takes 20 gems.
    web.Behave();
    EXPECT_EQ(Number(stalled.get().body, "gems"), 380);

    standIn->SetStatus({.active = false});
    EXPECT_FALSE(player("/a/games")["active"].AsBool());
}

TEST_F(StandInWeb, TakesLongDebugPostsAndReportsABusyPort) {
    const std::string message(20000, ' ');
    EXPECT_EQ(Post(standIn->BoundPorts().debug, "/debug", {{"message", message}}).status, 200);
    EXPECT_EQ(standIn->Debug().Requests().at(0).Text("message"), message);

    // Asking for a port that the running server holds must make the constructor throw.
    options.ports.admin = standIn->BoundPorts().admin;
    EXPECT_THROW(StandIn second(options), std::runtime_error);
}

class StandInAdmin : public StandInFixture {
protected:
    // Returns the body whether the sign-in succeeds or not: a user with a password for later
    // calls, or a refusal with its message.
    Json TrySignIn(const std::string& password) {
        return Post(standIn->BoundPorts().admin, "/loginn",
                    {{"email", "a@example.org"}, {"password", password}, {"device_id", "desk"}})
            .body;
    }
    // The address and the device id must match those that TrySignIn sends, since the credentials
    // are built from the same device id.
    Caller Administrator(bool canSave) {
        options.admin = {"a@example.org", "open sesame", canSave};
        Restart();
        return CallerOf(standIn->BoundPorts().admin, "desk", TrySignIn("open sesame"));
    }
};

TEST_F(StandInAdmin, ChecksTheSettingThePasswordAndTheAccessBit) {
    // No password has been set yet, so the refusal has to name the setting that provides one.
    EXPECT_THAT(TrySignIn("")["msg"].AsString(), testing::HasSubstr("HULLBREAK_ADMIN_PASSWORD"));
    const Caller reader = Administrator(false);
    EXPECT_TRUE(Refused(TrySignIn("wrong")));
    // The first sign-in since the restart is the successful one, and its record must not keep the
    // password.
    EXPECT_FALSE(standIn->Admin().Requests("/loginn").at(0).Has("password"));
    EXPECT_TRUE(reader("/admin/prefabs").IsArray());
    // Reading is allowed without the right to save, but saving gives 403. A player's credentials
    // below get 401, even with the administrator's device id.
    EXPECT_EQ(Post(reader.port, "/app/card/card52", {{"type", "1040"}}, reader.authorization).status, 403);
    EXPECT_EQ(Post(reader.port, "/app/cards", {}, SignIn("desk").authorization).status, 401);
}

TEST_F(StandInAdmin, SavesRaiseVersionsAndSurviveARestart) {
    const Caller admin = Administrator(true);
    const Json before = SignIn("phone")("/a/games");
    Form palette{{"colorRGBA", "FF0000,00FF00,0000FF,FFFFFF"},
                 {"normalScale", "01"},
                 {"specular", "02"},
                 {"gloss", "09"},
                 {"emissiveBoost", "12"},
                 {"emissiveColor", "ABCDEF"}};
    EXPECT_FALSE(Refused(admin("/app/palette/palette2", palette)));
    // Four colours were accepted; a single one must be refused.
    palette.find("colorRGBA")->second = "FF0000";
    EXPECT_TRUE(Refused(admin("/app/palette/palette2", palette)));
    EXPECT_FALSE(Refused(admin("/app/card/card52", {{"type", "1040"}})));
    // Returns the status, because here a refusal is a 400 and not a message with status 200.
    const auto saveSkins = [&](const char* palettes) {
        const Form form{{"tank_id", "2"}, {"mesh_id", "0"}, {"material_id", "0"}, {"palette_id", palettes}};
        return Post(admin.port, "/app/skin", form, admin.authorization).status;
    };
    EXPECT_EQ(saveSkins("2,7"), 200);
    EXPECT_EQ(saveSkins(""), 400) << "It would remove the default skin";

    Restart();
    const Caller player = SignIn("phone");
    // Read after the restart, so the raised versions and the saved rows must have come from the
    // folder.
    const Json after = player("/a/games");
    for (const char* table : {"pl", "cd", "sn"}) EXPECT_GT(Number(after, table), Number(before, table)) << table;
    // Nothing was saved to this table, so its version must not move.
    EXPECT_EQ(after["tk"], before["tk"]);
    EXPECT_EQ(player("/palettes").AsArray()[1]["gloss"].AsFloat(), 9);
    const auto cards = ReadJson<std::vector<CardRow>>(player("/cards"));
    EXPECT_EQ(FindRow(cards, &CardRow::id, 52)->type, 1040U);
    std::vector<int> palettes;
    for (const SkinRow& skin : ReadJson<std::vector<SkinRow>>(player("/skins"))) {
        if (skin.tank_id == 2 && skin.mesh_id == 0 && skin.material_id == 0) palettes.push_back(skin.palette_id);
    }
    // The refused empty list left the earlier one in place, in the order it was sent.
    EXPECT_THAT(palettes, testing::ElementsAre(2, 7));
}

}  // namespace
}  // namespace hb::standin
