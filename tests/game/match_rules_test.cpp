/*
 * Pins the rules of a match to exact values: how a pose is packed into an integer, the geometry of
 * cones and segments, team layers and colours, tank loadouts, scoring, and how bots and players
 * fill a game. The first groups call static functions and need no scene. The scoring tests raise
 * damage events and deaths on a ScoreManager, then read the personal, team and leaderboard scores.
 * The last test runs a GameFlow and needs frames for the task that adds a player.
 */
#include <gmock/gmock.h>

#include "game/compressed_pose.h"
#include "game/game_x.h"
#include "game/interactable/interactable.h"
#include "game/layer_set.h"
#include "game/match/game_flow.h"
#include "game/match/game_manager.h"
#include "game/scoring/score_manager.h"
#include "tests/game/tank_fixture.h"

namespace hb {
namespace {

using enum TypeTeam;
using testing::ElementsAre;

TEST(CompressedPose, PacksDownToItsGridAndWraps) {
    // The top byte holds the yaw, the next 12 bits x and the low 12 bits z, in quarter units
    // offset by 2048. Here 90 degrees gives 63 (0x3F), x = 10 gives 2088 (0x828) and z = -5 gives
    // 2028 (0x7EC). The height of 7 is not packed; the reader supplies its own, 2 on the next
    // line.
    EXPECT_EQ(Extensions::ToInt({10, 7, -5}, 90), 0x3F8287EC);
    EXPECT_EQ(Extensions::ToVector(0x3F8287EC, 2), Vec3(10, 2, -5));
    // Rounding goes down, not toward zero: 0.1 becomes 0, but -0.1 becomes -0.25.
    EXPECT_EQ(Extensions::ToVector(Extensions::ToInt({0.1F, 0, -0.1F})), Vec3(0, 0, -0.25F));
    // The grid covers -512 to 511.75. At 512 the 12 bits overflow and x comes back at the opposite
    // edge, while 511.9 still rounds down to the last step.
    EXPECT_EQ(Extensions::ToVector(Extensions::ToInt({512, 0, 511.9F}, -10)), Vec3(-512, 0, 511.75F));
    // A full turn has 255 steps: 120 degrees is 85 and 359.9 is 254.9, cut to 254. A whole turn
    // wraps to 0, and -10 is -7 steps, which as a byte is 249. NAN must give 0.
    for (const auto [yaw, steps] : {std::pair{120.0F, 85U}, {359.9F, 254}, {360, 0}, {-10, 249}, {NAN, 0}}) {
        EXPECT_EQ(static_cast<uint32_t>(Extensions::ToCompressedInt(yaw)), steps << 24) << yaw;
    }
    // With all bits set the yaw byte is 255, which reads back as the full 360 and not as 0.
    EXPECT_EQ(Extensions::ToRotation(-1), 360);
}

TEST(Geometry, EasesConesAndSegments) {
    const Vec3 from{0, 2, 0};
    const Vec3 to{10, 4, -6};
    EXPECT_EQ(Extensions::SmoothStep(from, to, 0.5F), Vec3(5, 3, -3));
    EXPECT_EQ(Extensions::SmoothStep(from, to, -1), from);
    EXPECT_EQ(Extensions::SmoothStep(from, to, 2), to);
    // The ease is t * t * (3 - 2t): at 0.25 that is 0.15625, times the 10 between the ends. A t
    // outside 0 to 1 is held at the nearer end, as the two checks above show.
    EXPECT_NEAR(Extensions::SmoothStep(from, to, 0.25F).x, 1.5625F, 1e-5F);

    // The first point lies about 17 degrees off forward, the second 45. A reach of 0 or less sets
    // no limit, and a point exactly at the reach is inside. The last point is straight behind,
    // which a cone of 360 degrees must still cover.
    for (const auto& [point, angle, reach, inside] : {std::tuple{Vec3(3, 0, 10), 40.0F, 0.0F, true},
                                                      {Vec3(10, 0, 10), 40.0F, 0.0F, false},
                                                      {Vec3(0, 0, 10), 10.0F, 9.9F, false},
                                                      {Vec3(0, 0, 10), 10.0F, 10.0F, true},
                                                      {Vec3(0, 0, -10), 360.0F, -1.0F, true}}) {
        EXPECT_EQ(GameUtil::IsPointWithinCone(point, {}, kForward, angle, reach), inside) << point.x << " " << reach;
    }

    const Vec3 start{0, 0, 0};
    const Vec3 end{10, 0, 0};
    // The result runs from the point to the nearest place on the segment, not the other way: from
    // (14, 0, 3) to the end at (10, 0, 0) is (-4, 0, -3).
    EXPECT_EQ(Interactable::Vector3ToNearestOnLineSegment(end, start, {14, 0, 3}), Vec3(-4, 0, -3)) << "beyond t";
    EXPECT_EQ(Interactable::Vector3ToNearestOnLineSegment(end, start, {-2, 0, 1}), Vec3(2, 0, -1)) << "before f";
    EXPECT_EQ(Interactable::Vector3ToNearestOnLineSegment(end, start, {5, 0, 2}), Vec3(0, 0, -2)) << "beside";
    // A segment of no length has no direction to project on, so its single point must be the
    // answer.
    EXPECT_EQ(Interactable::Vector3ToNearestOnLineSegment(start, start, {5, 0, 2}), Vec3(-5, 0, -2)) << "a point";
}

TEST(Teams, HaveTheirLayersAndColoursAsText) {
    // These are masks with a bit for each layer, while the calls in the next check return layer
    // numbers. The mask for A's enemies has bits 9 to 11 and 25 to 27 set, which include Team(B)
    // at 9 and Gate(D) at 27.
    EXPECT_THAT(
        (std::array{LayerSet::Enemies(A), LayerSet::Enemies(C), LayerSet::Enemies(NONE), LayerSet::ShieldDamage(B)}),
        ElementsAre(0x0E000E00, 0x0B000B00, 0x07000700, 0xD000));
    EXPECT_THAT((std::array{LayerSet::Team(B), LayerSet::Damage(Any), LayerSet::Shield(A), LayerSet::Friend(C),
                            LayerSet::Gate(D)}),
                ElementsAre(9, 15, 16, 22, 27));
    // Channels are cut, not rounded: 0.5 * 255 is 127.5 and becomes 7F.
    EXPECT_EQ(GameX::ColorToHex({1, 0.5F, 0}), "FF7F00");
    EXPECT_EQ(GameX::HexToColor("FF000080"), Color::FromBytes(255, 0, 0, 128));
    // Seven digits hold no complete alpha pair, so the colour comes out opaque.
    EXPECT_EQ(GameX::HexToColor("FF00008"), Color::FromBytes(255, 0, 0));
    // Too short, not hexadecimal, and six characters long but with a hash sign among them.
    for (const char* bad : {"FFF", "GG0000", "#FF000"})
        EXPECT_THROW(GameX::HexToColor(bad), std::invalid_argument) << bad;
    EXPECT_EQ(LayerSet::Team(), 29);
    EXPECT_EQ(GameX::GetTeamColor(B, 0.5F), (Color{0, 0.7F, 1, 0.5F}));
    EXPECT_EQ(GameX::GetTeamColor(NONE), GameX::GetTeamColor(Any));
    EXPECT_EQ(GameX::GetTeamColor(Any), (Color{0.7F, 1, 0.05F, 1}));
}

TEST(Teams, StandardTanksHaveFixedLoadoutsAndOthersTheirOwn) {
    // The abilities passed in are ignored for this id; for 9 they come back unchanged and in
    // order.
    EXPECT_THAT(GameX::AbilityHackForTankId({.id = 7, .abilities = {1, 2}}), ElementsAre(31, 30, 50, 94, 97, 46, 7));
    EXPECT_THAT(GameX::AbilityHackForTankId({.id = 9, .abilities = {60, 46, 9}}), ElementsAre(60, 46, 9));
    EXPECT_THAT(GameX::AbilityHackForTankId({.id = 0, .abilities = {}}), testing::IsEmpty());
}

class Scoring : public TankFixture {
protected:
    // The body runs after the member initialisers, so the three players have already been inserted
    // when the teams are set up.
    Scoring() { scores->SetupTeams(kTeams); }

    Interactable& Unit(TypeInteractable kind, TypeTeam team) {
        const Ref<Interactable> unit = SceneObject::Create("Unit")->AddComponent<Interactable>();
        unit->type = kind;
        unit->team = team;
        // With a healthMax of 100, damage reads as a percentage of the reward: 25 damage to a unit
        // worth 250 earns 62.5, cut to 62.
        unit->healthMax = 100;
        unit->xpReward = 250;
        return *unit;
    }
    InteractableTank& Player(const std::string& user, TypeTeam team) {
        const Ref<InteractableTank> tank = Spawn(team, {});
        tank->user_id = user;
        scores->Insert(*tank);
        return *tank;
    }
    void Hit(Interactable& source, Interactable& target, float damage) {
        // Moving the clock first gives successive hits different times, so there is a definite
        // last hit. The event is raised directly, without passing through the target's Damage.
        Clock::Advance(1);
        scores->onDamageEvent.Raise(source, target, damage);
    }

    // The order of these members matters: they are initialised from top to bottom, and Player uses
    // scores, so the managers must come before the tanks.
    Ref<GameManager> manager = GameManager::Instance = services->AddComponent<GameManager>();
    Ref<ScoreManager> scores = services->AddComponent<ScoreManager>();
    InteractableTank& x = Player("x", B);
    InteractableTank& y = Player("y", B);
    InteractableTank& rival = Player("rival", C);
};

TEST_F(Scoring, OnlyTheTeamWithTheMostDamageEarnsFromAStructure) {
    const std::tuple<TypeInteractable, int, int32_t TeamScoreData::*> cases[] = {
        {TypeInteractable::Base, 25, &TeamScoreData::BaseKills},
        {TypeInteractable::Tower, 2, &TeamScoreData::TowerKills},
        {TypeInteractable::Gate, 0, &TeamScoreData::GateKills},
        {TypeInteractable::Wall, 0, &TeamScoreData::WallKills},
    };
    for (const auto& [kind, points, counter] : cases) {
        scores->SetupTeams(kTeams);
        // Inserting x again starts it on a fresh personal score; otherwise its 62 would add up
        // from case to case.
        scores->Insert(x);
        Interactable& victim = Unit(kind, A);
        Hit(x, victim, 25);
        Hit(y, victim, 25);
        // The rival has the largest single share, but B's 25 + 25 beats C's 40, so it is the
        // team's sum that decides.
        Hit(rival, victim, 40);
        scores->onKillEvent.Raise(victim);
        EXPECT_EQ(scores->GetTeamPoints(B), points);
        EXPECT_EQ(scores->TeamScores[1].second.*counter, 1);
        EXPECT_EQ(x.personalScore->XP, 62U);
        EXPECT_EQ(x.personalScore->Points, points);
        EXPECT_EQ(rival.personalScore->XP, 0U);
        // Teams without points keep their usual order, so a gate or a wall leaves A in front.
        EXPECT_EQ(scores->GetWinners(), points > 0 ? (std::vector{B, A, C, D}) : (std::vector{A, B, C, D}));
    }
}

TEST_F(Scoring, ExperienceIsSharedByDamageWithinTheWinningTeam) {
    // Damage by x and y of team B and by the rival of team C to a tower worth 250 experience, and what each earns.
    const std::tuple<float, float, float, uint32_t, uint32_t, uint32_t> cases[] = {
        {60, 40, 0, 150, 100, 0},
        {25, 25, 40, 62, 62, 0},
        {10, 0, 30, 0, 0, 75},
    };
    for (const auto& [byX, byY, byRival, xpX, xpY, xpRival] : cases) {
        scores->SetupTeams(kTeams);
        for (InteractableTank* tank : {&x, &y, &rival}) scores->Insert(*tank);
        Interactable& tower = Unit(TypeInteractable::Tower, A);
        for (const auto& [tank, damage] : {std::pair{&x, byX}, {&y, byY}, {&rival, byRival}}) {
            // A player with no damage raises no event at all, so it does not appear as a source
            // with zero.
            if (damage > 0) Hit(*tank, tower, damage);
        }
        scores->OnDeath(tower);
        EXPECT_THAT((std::array{x.personalScore->XP, y.personalScore->XP, rival.personalScore->XP}),
                    ElementsAre(xpX, xpY, xpRival))
            << byX << " " << byY << " " << byRival;
        const bool bWins = byX + byY > byRival;
        EXPECT_EQ(x.personalScore->Points, bWins && byX > 0 ? 2 : 0);
        EXPECT_EQ(scores->GetTeamPoints(bWins ? B : C), 2);
        EXPECT_EQ(scores->TeamScores[0].second.TowersLost, 1);
    }
}

TEST_F(Scoring, TheLastHitGetsTheKillIfItsTeamDidTheMostDamage) {
    GameFlow::eternal = true;
    InteractableTank& victim = Player("victim", A);
    victim.healthMax = 100;
    victim.xpReward = 200;
    Hit(x, victim, 60);
    // The smaller but later hit: y gets the kill, and x, with twelve times the damage, the assist.
    // Experience still follows damage, 60% and 5% of 200.
    Hit(y, victim, 5);
    scores->OnDeath(victim);
    EXPECT_THAT((std::array{x.personalScore->XP, y.personalScore->XP, ScoreManager::GetLeaderboardStats(x).xp}),
                ElementsAre(120, 10, 120));
    EXPECT_THAT((std::array{y.personalScore->Kills, y.personalScore->KillsInArow, x.personalScore->Kills,
                            victim.personalScore->Deaths, scores->TeamScores[0].second.TankDeaths}),
                ElementsAre(1, 1, 0, 1, 1));
    EXPECT_EQ(ScoreManager::GetLeaderboardStats(y).kills, 1);
    EXPECT_THAT(y.personalScore->KillsList, ElementsAre("victim"));
    EXPECT_THAT(victim.personalScore->DeathsByList, ElementsAre("y"));
    EXPECT_EQ(ScoreManager::GetLeaderboardStats(x).assists, 1);

    // Healing it in full forgets y's hit.
    victim.health = victim.healthMax;
    // Health is already at its maximum when the heal is reported, which is what drops the earlier
    // hits. Otherwise y would earn an assist for the next death. The hit that x lands afterwards
    // counts anew and brings its assists to 2, although the kill goes to another team.
    scores->OnHeal(victim, victim, 10);
    Hit(x, victim, 5);
    Hit(rival, victim, 30);
    scores->OnDeath(victim);
    EXPECT_THAT((std::array{x.personalScore->Assists, y.personalScore->Assists, rival.personalScore->Kills,
                            victim.personalScore->DeathsInArow}),
                ElementsAre(2, 0, 0, 2));
    EXPECT_EQ(scores->TeamScores[1].second.TankKills, 2);
}

/// The slots, team by team: a bot out of play, a bot in play, or a player's id.
std::string Slots(const GameFlow& flow) {
    std::string text;
    for (const GameFlow::Team& team : flow.game->teams) {
        for (const auto& slot : team.players) text += slot->ai ? (slot->joined ? "+" : "-") : slot->userID;
        text += "|";
    }
    return text;
}

TEST_F(TankFixture, BotsFillTheEmptiestTeamAndPlayersTakeTheirSlots) {
    GameFlow flow;
    EXPECT_THROW(flow.CreateGame(5, 1), std::invalid_argument);
    flow.CreateGame(2, 2);
    // A bot goes to the team with the fewest in play, and a tie goes to the earlier team, so the
    // two teams fill in turn.
    for (const char* expected : {"+-|--|", "+-|+-|", "++|+-|", "++|++|"}) {
        EXPECT_TRUE(flow.SpawnAi());
        EXPECT_EQ(Slots(flow), expected);
    }
    // With no bot left out of play there is nothing to spawn, and the call reports that.
    EXPECT_FALSE(flow.SpawnAi());
    flow.RemoveAI(B);
    EXPECT_EQ(Slots(flow), "++|-+|");

    const Ref<SceneObject> point = SceneObject::Create("Point");
    // Marks the slot of the bot that is out of play, to show below that the player takes over that
    // place. The bot in play keeps its own, though the player is then listed after it.
    flow.game->teams[1].players[0]->spawnPoint = point;
    // The slot is taken at once, before any frame runs, but the task finishes later: the test
    // supplies the player's tank and runs frames before it reads the result.
    const Task<bool> added = flow.AddPlayer(1, "p", "Pat", 2, 0, 0);
    EXPECT_EQ(Slots(flow), "++|+p|");
    GameFlow::Player& player = *flow.game->teams[1].players[1];
    EXPECT_EQ(player.spawnPoint, point);
    player.tank = Spawn(B, {});
    RunFrames(5);
    EXPECT_TRUE(added.Result());
    EXPECT_FALSE(flow.AddPlayer(4, "q", "", 0, 0, 0).Result());

    // An unknown id must change nothing. Removing p leaves a bot out of play in the slot, so the
    // team keeps its size.
    flow.RemovePlayer("nobody");
    flow.RemovePlayer("p");
    EXPECT_EQ(Slots(flow), "++|+-|");
}

}  // namespace

}  // namespace hb
