#include "abilities/catalogue/ability_fire_orb.h"
#include "abilities/objects/fire_orb.h"
#include "backend/coordinator/game_coordinator.h"
#include "core/data/data.h"
#include "core/data/data_abilities.h"
#include "core/data/data_catalogue.h"
#include "core/data/team_score_data.h"
#include "core/shell/canvas_manager.h"
#include "core/shell/message_manager.h"
#include "core/tables/get_json.h"
#include "core/tables/tables.h"
#include "game/game_x.h"
#include "game/input/local_player.h"
#include "game/interactable/interactable_state.h"
#include "game/match/game_manager.h"
#include "game/tank/interactable_tank.h"
#include "lounge/score/page_score.h"
#include "lounge/score/page_score_progress.h"
#include "platform/async/clock.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/render/camera.h"
#include "platform/render/effects/sprite_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"
#include "presentation/appearance/appearance.h"
#include "presentation/camera/camera_manager.h"
#include "presentation/hud/button_ability.h"
#include "presentation/hud/emote_bar.h"
#include "presentation/hud/health_bar_manager.h"
#include "presentation/hud/mini_map.h"
#include "presentation/pages/canvas_game.h"
#include "presentation/pages/follow_players.h"
#include "presentation/pages/joined_player.h"
#include "presentation/pages/joined_players.h"
#include "presentation/pages/page_game.h"
#include "presentation/pages/page_game_base_healing.h"
#include "presentation/pages/page_game_fly_side_text.h"
#include "presentation/pages/page_game_leaderboard.h"
#include "presentation/pages/page_game_respawn.h"
#include "presentation/pages/page_game_result.h"
#include "presentation/pages/page_game_result_element.h"
#include "presentation/pages/page_game_status.h"
#include "standin/match/casting.h"
#include "standin/match/driving.h"
#include "tests/journeys/game_journey.h"
#include "tests/journeys/hud_checks.h"
#include "tests/support/screen_search.h"

namespace hb {
namespace {

using testing::IsEmpty;

constexpr float kLethal = 1e6F;

bool InPhase(BitGame phase) { return GameManager::Instance && HasAny(GameManager::Instance->bitGame, phase); }

standin::World& World(GameJourney& journey) { return journey.StandIn().Games().Latest()->world; }

/// The player's own tank on the game server.
standin::Tank& OwnTank(GameJourney& journey) {
    for (standin::Tank& tank : World(journey).tanks) {
        if (!tank.record.seat.userId.empty()) return tank;
    }
    throw JourneyFailure("the player has no tank on the game server");
}

standin::Tank& EnemyTank(GameJourney& journey) {
    const uint8_t ownTeam = OwnTank(journey).team;
    for (standin::Tank& tank : World(journey).tanks) {
        if (tank.team != ownTeam && tank.IsInPlay()) return tank;
    }
    throw JourneyFailure("no enemy tank is in play");
}

void WaitForPhase(GameJourney& journey, const std::string& name, BitGame phase, float seconds = 30) {
    journey.WaitUntil(name, [phase] { return InPhase(phase); }, seconds);
}

/// Starts a match in the arena, with time enough in the joining phase to see every seat taken.
void EnterMatch(GameJourney& journey, uint16_t arena) {
    journey.StandIn().Coordinator().Matches().anyArena = arena;
    journey.StandIn().Games().rules.phases.joinAtLeast = 6;
    journey.ToLounge();
    journey.TapText("Battle");
    journey.WaitUntil(
        "the roster", [] { return JoinedPlayers::Instance && JoinedPlayers::Instance->object->IsActive(); }, 30);
}

/// A match of one arena whose tanks stand where they are put, a second into play.
void EnterStillMatch(GameJourney& journey) {
    journey.StandIn().Games().options.scriptedTanksPlay = false;
    EnterMatch(journey, 1);
    WaitForPhase(journey, "the match", BitGame::Running);
    journey.Wait(1);
}

/// A mate of the tank on the game server, other than `besides`.
standin::Tank& MateOf(GameJourney& journey, const standin::Tank& tank, const standin::Tank* besides = nullptr) {
    for (standin::Tank& other : World(journey).tanks) {
        if (other.team == tank.team && &other != &tank && &other != besides) return other;
    }
    throw JourneyFailure("the tank has no mate on the game server");
}

/// The toast, the lag pane and the kill banner lie over no page's title or rows, nor over each other, and the lag pane
/// keeps below the exit and the clock.
void ExpectTransientTextsCoverNothing(const std::string& name) {
    if (!CanvasGame::Instance) return;
    std::vector<std::pair<std::string, Ref<SceneObject>>> covered;
    if (JoinedPlayers::Instance) {
        for (const auto& [team, rows] : JoinedPlayers::Instance->constTeamsList) {
            for (const Ref<JoinedPlayer>& row : rows) covered.emplace_back("a roster row", row->object);
        }
    }
    if (PageGameStatus::Instance && PageGameStatus::Instance->text->IsEnabled())
        covered.emplace_back("the banner", PageGameStatus::Instance->text->object);
    if (PageGameStatus::Instance) {
        const Ref<SceneObject> follow = PageGameStatus::Instance->followPlayers->object;
        for (const Ref<SceneObject>& part : follow->Children()) {
            if (part != PageGameStatus::Instance->followPlayers->list)
                covered.emplace_back("the follow list's title", part);
        }
        for (const Ref<SceneObject>& button : PageGameStatus::Instance->followPlayers->list->Children())
            covered.emplace_back("a follow button", button);
        covered.emplace_back("the game-over panel", PageGameStatus::Instance->pageGameOver);
        covered.emplace_back("the result's title", PageGameStatus::Instance->pageGameResult->title->object);
    }
    const Ref<SceneObject> lag = CanvasGame::Instance->reconnectPane;
    covered.emplace_back("the lag pane", lag);
    const Ref<SceneObject> killBanner = PageGameFlySideText::Instance->object->Find("Banner");
    const std::optional<Area> lagBox = lag ? ShownAreaOf(*lag) : std::nullopt;
    for (const char* part : {"Quit", "Clock"}) {
        const std::optional<Area> box = ShownAreaOf(*PageGame::Instance->topBar->object->Find(part));
        EXPECT_FALSE(lagBox && box && Covers(*lagBox, *box, Vec2(0))) << name << ": the lag pane lies over " << part;
    }
    for (const Ref<SceneObject>& transient : {MessageManager::instance->object, lag, killBanner}) {
        const std::optional<Area> box = transient ? ShownAreaOf(*transient) : std::nullopt;
        if (!box) continue;
        for (const auto& [what, element] : covered) {
            const std::optional<Area> other = element && element != transient ? ShownAreaOf(*element) : std::nullopt;
            EXPECT_FALSE(other && Covers(*box, *other, Vec2(0)))
                << name << ": " << transient->name << " lies over " << what;
        }
    }
}

void Look(GameJourney& journey, const std::string& name) {
    ExpectMiniMapOverTheArena(journey, name);
    journey.Screenshot(name);
    EXPECT_THAT(journey.TruncatedTexts(), IsEmpty()) << name;
    ExpectTransientTextsCoverNothing(name);
    ExpectPanelsApart(name);
    ExpectLabelsReadable(name);
    ExpectBarsClear(name);
    ExpectNumbersClear(name);
    if (InPhase(BitGame::IsControllable)) ExpectTeamColours(name);
    ExpectRosterReadable(journey, name);
    ExpectBoxInFront(name);
}

/// Each tank's abilities are written on the ability bar's buttons in turn, as the bar labels them: none runs into
/// another. The match's own labels come back after.
void LabelEveryLoadout(GameJourney& journey, const std::string& name) {
    constexpr uint8_t kTanks = 8;
    std::vector<Ref<Text>> labels;
    for (const Ref<SceneObject>& button : PageGame::Instance->abilityBar->Children())
        labels.push_back(button->Find("Text")->GetComponent<Text>());
    std::vector<std::string> own;
    for (const Ref<Text>& label : labels) own.push_back(label->text);
    const std::vector<DataAbility>& table = GetJSON<std::vector<DataAbility>>::data;
    for (uint8_t tank = 1; tank <= kTanks; ++tank) {
        DataTank record;
        record.id = tank;
        std::vector<std::string> names;
        for (const uint8_t id : GameX::AbilityHackForTankId(record)) {
            const auto row = std::ranges::find(table, id, &DataAbility::id);
            if (row != table.end() && !HasAny(row->type, TypeAbility::Shot)) names.push_back(row->name);
        }
        ASSERT_EQ(names.size(), labels.size()) << "tank " << int{tank};
        for (std::size_t place = 0; place < labels.size(); ++place) labels[place]->text = names[place];
        journey.Screenshot(name + "-loadout-" + std::to_string(tank));
        EXPECT_THAT(journey.TruncatedTexts(), IsEmpty()) << name << " tank " << int{tank};
        ExpectLabelsReadable(name + "-loadout-" + std::to_string(tank));
    }
    for (std::size_t place = 0; place < labels.size(); ++place) labels[place]->text = own[place];
}

/// Where the bar of a tank would lie, as its template has it, with the tank at a point on the ground.
std::optional<Vec2> BarAt(Interactable& tank, Vec3 point) {
    // The bar is a child of its tank, and goes with it at once.
    tank.object->SetPosition(point);
    const std::optional<Area> bar = BarAreaOf(tank.nid);
    return bar ? std::optional(bar->Center()) : std::nullopt;
}

/// Holds other tanks still with their bars, as the template has them, over an emote button and then over the middle of
/// the ability bar: each bar moves off them.
void ParkUnderTheButtons(GameJourney& journey, const std::string& name) {
    const std::optional<Area> abilities = ShownAreaOf(*PageGame::Instance->abilityBar);
    const std::optional<Area> emotes = ShownAreaOf(*PageGame::Instance->emoteBar->object->Children().at(1));
    ASSERT_TRUE(abilities && emotes) << name;
    std::vector<Vec2> spots = {emotes->Center(), abilities->Center()};
    std::vector<Ref<Interactable>> held, parked;
    std::vector<Vec3> homes;
    const uint8_t own = OwnTank(journey).nid;
    for (standin::Tank& tank : World(journey).tanks) {
        const Ref<Interactable> shown = Interactable::GetByNid(tank.nid);
        if (tank.nid == own || !tank.IsInPlay() || !shown || !HealthBarManager::floatingBars.contains(tank.nid))
            continue;
        World(journey).AddStatus(tank,
                                 {.source = -1, .until = World(journey).now + 5, .bits = standin::state::kRooted});
        held.push_back(shown);
    }
    journey.Wait(0.5F);
    // The foot of the screen is over the lava, where no tank drives: the client alone moves them, off their agents.
    for (const Ref<Interactable>& tank : held) {
        if (parked.size() == spots.size()) break;
        const Vec3 home = tank->object->Position();
        // From beside the player's own tank, which the camera follows; a tank whose bar is hidden stays.
        Vec3 point = home;
        if (!BarAt(*tank, point)) point = LocalPlayer::tank->object->Position() + Vec3(1, 0, 1);
        if (!BarAt(*tank, point)) {
            BarAt(*tank, home);
            continue;
        }
        const Vec2 spot = spots[parked.size()];
        tank->object->GetComponent<NavMeshAgent>()->SetEnabled(false);
        parked.push_back(tank);
        homes.push_back(home);
        for (int step = 0; step < 12; ++step) {
            const std::optional<Vec2> here = BarAt(*tank, point);
            const std::optional<Vec2> across = BarAt(*tank, point + Vec3(1, 0, 0));
            const std::optional<Vec2> along = BarAt(*tank, point + Vec3(0, 0, 1));
            ASSERT_TRUE(here && across && along) << name << ": the bar of " << int{tank->nid} << " left the screen";
            const glm::mat2 perUnit(*across - *here, *along - *here);
            // The view narrows with distance: a long way goes in short steps.
            const Vec2 way = spot - *here;
            const Vec2 move = glm::inverse(perUnit) * (way * std::min(1.0F, 150 / glm::length(way)));
            point += Vec3(move.x, 0, move.y);
        }
        ASSERT_TRUE(BarAt(*tank, point)) << name;
        EXPECT_LT(glm::distance(*BarAt(*tank, point), spot), 8) << name << ": " << int{tank->nid} << " not parked";
    }
    ASSERT_FALSE(parked.empty()) << name << ": no other tank in play";
    journey.Wait(0.05F);
    Look(journey, name);
    for (std::size_t one = 0; one < parked.size(); ++one) {
        BarAt(*parked[one], homes[one]);
        parked[one]->object->GetComponent<NavMeshAgent>()->SetEnabled(true);
    }
}

/// Tanks held still on the client, each with the place it came from.
using HeldTanks = std::vector<std::pair<Ref<Interactable>, Vec3>>;

/// Puts the held tanks back where they came from and lets them drive again.
void LetGo(const HeldTanks& held) {
    for (const auto& [tank, home] : held) {
        tank->object->SetPosition(home);
        tank->object->GetComponent<NavMeshAgent>()->SetEnabled(true);
    }
}

/// While the own tank is a wreck, holds the other tanks still in a column across the arena, above and below the
/// respawn count, so that the base's warning finds no place clear of every bar: it gives way to those nearest to the
/// wreck, which the camera shows in the middle.
void CrowdAroundTheWreck(GameJourney& journey, const std::string& name) {
    HeldTanks held;
    const uint8_t own = OwnTank(journey).nid;
    for (standin::Tank& tank : World(journey).tanks) {
        const Ref<Interactable> shown = Interactable::GetByNid(tank.nid);
        if (tank.nid == own || !tank.IsInPlay() || !shown) continue;
        World(journey).AddStatus(tank,
                                 {.source = -1, .until = World(journey).now + 2, .bits = standin::state::kRooted});
        held.emplace_back(shown, Vec3(0));
    }
    journey.Wait(0.1F);
    const std::optional<Area> respawn = ShownAreaOf(*PageGameRespawn::Instance->object);
    const std::optional<Area> top = ShownAreaOf(*PageGame::Instance->topBar->object);
    const std::optional<Area> foot = ShownAreaOf(*PageGame::Instance->abilityBar);
    ASSERT_TRUE(respawn && top && foot && held.size() >= 4) << name;
    // Three quarters of the tanks above the count, where there is the most room, the rest below it.
    const std::size_t above = held.size() * 3 / 4;
    const Camera& camera = *Camera::Main();
    for (std::size_t at = 0; at < held.size(); ++at) {
        const bool high = at < above;
        const float from = high ? respawn->max.y : foot->max.y;
        const float to = high ? top->min.y : respawn->min.y;
        const std::size_t count = high ? above : held.size() - above;
        const std::size_t place = high ? at : at - above;
        // The tank stands a little below its bar.
        const Vec2 spot(Screen::Size().x / 2, from + (to - from) * (static_cast<float>(place) + 0.3F) / count);
        Interactable& tank = *held[at].first;
        held[at].second = tank.object->Position();
        const Ray ray = camera.ScreenPointToRay(spot);
        tank.object->GetComponent<NavMeshAgent>()->SetEnabled(false);
        tank.object->SetPosition(ray.PointAt((held[at].second.y - ray.origin.y) / ray.direction.y));
    }
    journey.Wait(0.1F);
    // The warning comes while they stand there, and takes its place among them.
    MessageManager::Set("<color=orange>Your base is under attack</color>\n<color=green>80%</color>", 5);
    journey.Wait(0.1F);
    Look(journey, name);
    ASSERT_TRUE(LocalPlayer::tank) << name;
    ExpectToastOffTheFight(name, Vec2(camera.WorldToScreenPoint(LocalPlayer::tank->object->Position())));
    LetGo(held);
    MessageManager::Clear();
}

/// Steps frame by frame for a while, each frame checking that no number lies over the HUD, a bar or another number.
/// The first frame that fails is saved. Returns the most numbers that showed at once.
int WatchTheNumbers(GameJourney& journey, const std::string& name, float seconds) {
    const auto failures = [] {
        return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    };
    const double until = Clock::UnixSeconds() + seconds;
    int most = 0;
    while (Clock::UnixSeconds() < until) {
        const int before = failures();
        journey.Step();
        most = std::max(most, ExpectNumbersClear(name));
        if (failures() > before) {
            journey.Screenshot(name + "-failed");
            break;
        }
    }
    return most;
}

/// The middles of what shows of the HUD's clock, lag note, minimap, emote buttons and ability bar, and of a panel,
/// and a spot just below the player's own tank.
std::vector<Vec2> HudSpots(const Ref<SceneObject>& panel = {}) {
    std::vector<Vec2> spots;
    std::vector<Ref<SceneObject>> parts = {panel,
                                           PageGame::Instance->topBar->object->Find("Clock"),
                                           CanvasGame::Instance->reconnectPane,
                                           MiniMap::Instance->orientation,
                                           PageGame::Instance->emoteBar->object->Children().at(1),
                                           PageGame::Instance->abilityBar};
    for (const Ref<SceneObject>& part : parts) {
        if (const std::optional<Area> area = part ? ShownAreaOf(*part) : std::nullopt) spots.push_back(area->Center());
    }
    // Just below the player's own tank, where another tank's bar would lie over it; after the panel, before the HUD.
    if (Extensions::IsAlive(LocalPlayer::tank)) {
        const Vec2 own(Camera::Main()->WorldToScreenPoint(LocalPlayer::tank->object->Position()));
        spots.insert(spots.begin() + (panel && ShownAreaOf(*panel) ? 1 : 0), own - Vec2(0, 0.05F * Screen::Size().y));
    }
    return spots;
}

/// Moves the other tanks, held still on the game server, to points of the screen on the client alone, and hits them
/// and the own tank a few times over: every number, over all of its life, keeps clear of the HUD, the bars and the
/// other numbers.
void HitAroundTheHud(GameJourney& journey, const std::string& name, const std::vector<Vec2>& spots) {
    struct Held {
        standin::Tank* tank;
        Ref<Interactable> shown;
        Vec3 home;
    };
    std::vector<Held> held;
    const uint8_t own = OwnTank(journey).nid;
    for (standin::Tank& tank : World(journey).tanks) {
        const Ref<Interactable> shown = Interactable::GetByNid(tank.nid);
        if (held.size() == spots.size() || tank.nid == own || !tank.IsInPlay() || !shown) continue;
        World(journey).AddStatus(tank,
                                 {.source = -1, .until = World(journey).now + 6, .bits = standin::state::kRooted});
        held.push_back({&tank, shown, {}});
    }
    ASSERT_FALSE(held.empty()) << name << ": no other tank in play";
    journey.Wait(0.3F);
    const Camera& camera = *Camera::Main();
    for (std::size_t at = 0; at < held.size(); ++at) {
        Interactable& tank = *held[at].shown;
        held[at].home = tank.object->Position();
        const Ray ray = camera.ScreenPointToRay(spots[at]);
        tank.object->GetComponent<NavMeshAgent>()->SetEnabled(false);
        BarAt(tank, ray.PointAt((held[at].home.y - ray.origin.y) / ray.direction.y));
    }
    journey.Wait(0.1F);

    standin::Tank& ownTank = OwnTank(journey);
    int most = 0;
    for (int round = 0; round < 3; ++round) {
        for (const Held& each : held) World(journey).Damage(*each.tank, each.tank->healthMax * 0.03F, ownTank);
        if (ownTank.IsInPlay()) World(journey).Damage(ownTank, ownTank.healthMax * 0.02F, *held.front().tank);
        most = std::max(most, WatchTheNumbers(journey, name, 0.3F));
    }
    Look(journey, name);
    most = std::max(most, WatchTheNumbers(journey, name, 2.2F));
    EXPECT_GE(most, static_cast<int>(held.size())) << name << ": the hits showed no numbers";
    for (const Held& each : held) {
        BarAt(*each.shown, each.home);
        each.shown->object->GetComponent<NavMeshAgent>()->SetEnabled(true);
    }
}

void PlayToTheResult(const JourneyOptions& screen, const std::string& name) {
    GameJourney journey({.screen = screen});
    journey.StandIn().Games().options.gametime = 34;
    journey.StandIn().Games().rules.phases.overtime = 10;
    EnterMatch(journey, 1);
    journey.Wait(4);
    MessageManager::Set("<color=purple>Pilot 2 Joined</color>", 5);
    Look(journey, name + "-roster");

    WaitForPhase(journey, "the waiting room", BitGame::Waiting);
    journey.Wait(0.5F);
    Look(journey, name + "-waiting");
    WaitForPhase(journey, "the countdown", BitGame::Countdown);
    journey.Wait(1.2F);
    Look(journey, name + "-countdown");
    WaitForPhase(journey, "the match", BitGame::Running);
    journey.Wait(1.5F);
    Look(journey, name + "-running");
    LabelEveryLoadout(journey, name);

    journey.TapText("Ram");
    journey.Wait(0.3F);
    ASSERT_TRUE(ButtonAbility::activeButton);
    const Color armed = ButtonAbility::activeButton->image->color;
    EXPECT_TRUE(armed.b > armed.r && armed.b > armed.g) << "the armed button is tinted blue";
    Look(journey, name + "-armed");
    journey.TapText("Ram");
    journey.Tap("Emote0");
    standin::Tank& own = OwnTank(journey);
    World(journey).Damage(own, own.healthMax * 0.4F, EnemyTank(journey));
    journey.Wait(0.4F);
    Look(journey, name + "-hit");

    // The warning gives the own base's health, and says 100% only of a whole base. A mate's heal is no attack.
    standin::Structure& base = *World(journey).FindStructure(standin::Kind::Base, own.team);
    const Ref<Text> toast = MessageManager::instance->text;
    World(journey).Heal(base, base.healthMax - base.health);
    World(journey).Damage(base, 2, EnemyTank(journey));
    journey.WaitForText("Your base is under attack", 1);
    EXPECT_EQ(toast->text, "<color=orange>Your base is under attack</color>\n<color=green>99%</color>") << name;
    journey.WaitForTextGone("Your base is under attack", 3);
    World(journey).Heal(base, 1);
    journey.Wait(0.5F);
    EXPECT_FALSE(journey.SeesText("Your base is under attack")) << name << ": a heal warns of an attack";

    World(journey).Damage(EnemyTank(journey), kLethal, own);
    journey.Wait(0.5F);
    Look(journey, name + "-kill");
    // The quit box lies over every notice: the base's warning and the kill banner are dimmed under its backdrop.
    World(journey).Damage(base, base.healthMax * 0.1F, EnemyTank(journey));
    journey.Tap("Quit");
    journey.WaitForText("Do you really want to Quit?");
    EXPECT_TRUE(IsShown(*toast->object) && IsShown(*PageGameFlySideText::Instance->object->Find("Banner"))) << name;
    Look(journey, name + "-quit-over-notices");
    journey.TapText("Cancel");
    // Tanks under the kill banner push it aside, but never over the emote buttons.
    HitAroundTheHud(journey, name + "-numbers-kill", HudSpots(PageGameFlySideText::Instance->object->Find("Banner")));

    World(journey).Damage(own, kLethal, EnemyTank(journey));
    journey.WaitForText("Respawn in");
    journey.Wait(1.2F);
    Look(journey, name + "-respawn");
    // A wreck has no ability to use: its buttons look as they do when not ready, and a tap arms none.
    for (const Ref<SceneObject>& button : PageGame::Instance->abilityBar->Children()) {
        EXPECT_TRUE(button->GetComponent<ButtonAbility>()->image->grey)
            << name << ": " << button->Find("Text")->GetComponent<Text>()->text << " looks usable on a wreck";
    }
    journey.TapText("Ram");
    EXPECT_FALSE(ButtonAbility::activeButton) << name << ": a wreck arms an ability";
    CrowdAroundTheWreck(journey, name + "-crowded-respawn");
    HitAroundTheHud(journey, name + "-numbers-respawn", HudSpots(PageGameRespawn::Instance->object));
    EXPECT_FALSE(PageGameBaseHealing::Instance->object->IsActive()) << "a wreck is not being healed";
    journey.WaitForTextGone("Respawn in", 10);

    journey.StandIn().Games().options.keepAliveDelaySeconds = 7;
    journey.WaitUntil("the lag pane", [] { return CanvasGame::Instance->reconnectPane->IsActive(); }, 15);
    // The bars make way for it from the next frame on.
    journey.Step();
    Look(journey, name + "-lag");
    HitAroundTheHud(journey, name + "-numbers", HudSpots());
    journey.StandIn().Games().options.keepAliveDelaySeconds = 0;

    WaitForPhase(journey, "overtime", BitGame::IsOvertime, 40);
    journey.Wait(1.2F);
    Look(journey, name + "-overtime");
    ParkUnderTheButtons(journey, name + "-foot");

    // A warning that is still up when the match ends goes with it.
    MessageManager::Set("<color=red>Your base is under attack</color>\n<color=green>3%</color>", 5);
    WaitForPhase(journey, "the game over", BitGame::GameOver, 40);
    journey.Wait(0.5F);
    Look(journey, name + "-game-over");
    EXPECT_FALSE(MessageManager::instance->object->IsActive()) << "a toast outlives the match";
    const Ref<PageGameResult> result = PageGameStatus::Instance->pageGameResult;
    journey.WaitUntil("the result page", [&] { return result->object->IsActive() && !result->elements.empty(); });
    const bool won = GameManager::Instance->resultTeams.front() == LocalPlayer::team;
    EXPECT_EQ(result->title->text, won ? "Victory" : "Defeat");
    journey.Wait(2);
    Look(journey, name + "-result");
    // The arena's bars step back with the match: none shows through the game-over panel and the result.
    EXPECT_TRUE(std::ranges::none_of(
        HealthBarManager::floatingBars,
        [](const auto& each) { return each.second.transform && each.second.transform->IsActiveInHierarchy(); }))
        << name << ": a bar over the arena shows through the result";

    // The player is a little short of a rank that brings a title and gold, which the match's XP then reaches.
    const std::vector<DataLevelPlayer>& ranks = LevelPlayerIO::data;
    const auto next = std::ranges::find_if(ranks, [](const DataLevelPlayer& rank) {
        return rank.xp > Data::user.xp && !rank.title.empty() && rank.gold > 0;
    });
    ASSERT_NE(next, ranks.end());
    Data::user.xp = next->xp - 1;
    journey.TapText("Continue");
    journey.WaitUntil("the lounge", [] { return !CanvasGame::Instance; }, 20);
    journey.WaitUntil("the results", [] { return CanvasManager::pageScore->pageScoreSummery->IsActive(); }, 30);
    const Ref<PageScoreProgress> progress = CanvasManager::pageScore->pageScoreProgress;
    journey.WaitUntil("the count to end", [&] { return !progress->IsCounting(); }, 20);
    journey.WaitForText("Continue");
    EXPECT_TRUE(journey.SeesText("New Title: " + next->title));
    journey.Screenshot(name + "-score");
    EXPECT_THAT(journey.TruncatedTexts(), IsEmpty()) << name;
    ExpectLabelsReadable(name + "-score", CanvasManager::pageScore->object);
    ExpectRowsReadable(journey, name + "-score", *CanvasManager::pageScore->scoreTransform);
    ExpectColumnsApart(name + "-score", *CanvasManager::pageScore->scoreTransform);
}

/// While the own tank is a wreck, holds the other tanks still in a column from the foot of the screen up through the
/// respawn count, which stays where it showed, and a mate destroys an enemy: the kill notice flies in whole, over
/// neither the count nor the emote buttons, and takes a place off their bars where there is one.
void KillBesideTheWreck(const JourneyOptions& screen, const std::string& name) {
    GameJourney journey({.screen = screen});
    EnterStillMatch(journey);
    standin::Tank& own = OwnTank(journey);
    standin::Tank& victim = EnemyTank(journey);
    World(journey).Damage(own, kLethal, victim);
    journey.WaitForText("Respawn in");
    journey.Wait(0.3F);
    HeldTanks held;
    for (standin::Tank& tank : World(journey).tanks) {
        const Ref<Interactable> shown = Interactable::GetByNid(tank.nid);
        if (tank.nid == own.nid || &tank == &victim || !tank.IsInPlay() || !shown) continue;
        World(journey).AddStatus(tank,
                                 {.source = -1, .until = World(journey).now + 3, .bits = standin::state::kRooted});
        held.emplace_back(shown, Vec3(0));
    }
    journey.Wait(0.1F);
    const std::optional<Area> respawn = ShownAreaOf(*PageGameRespawn::Instance->object);
    const std::optional<Area> foot = ShownAreaOf(*PageGame::Instance->abilityBar);
    ASSERT_TRUE(respawn && foot && held.size() >= 3) << name;
    const Camera& camera = *Camera::Main();
    for (std::size_t at = 0; at < held.size(); ++at) {
        const float step = (static_cast<float>(at) + 0.3F) / static_cast<float>(held.size());
        const Vec2 spot(Screen::Size().x / 2, foot->max.y + (respawn->max.y - foot->max.y) * step);
        Interactable& tank = *held[at].first;
        held[at].second = tank.object->Position();
        const Ray ray = camera.ScreenPointToRay(spot);
        tank.object->GetComponent<NavMeshAgent>()->SetEnabled(false);
        tank.object->SetPosition(ray.PointAt((held[at].second.y - ray.origin.y) / ray.direction.y));
    }
    World(journey).Damage(victim, kLethal, MateOf(journey, own));
    journey.Wait(0.6F);
    ASSERT_TRUE(IsShown(*PageGameFlySideText::Instance->object->Find("Banner"))) << name << ": no kill notice";
    Look(journey, name);
    ExpectPanelOffTheBars(name, *PageGameFlySideText::Instance->object->Find("Banner"));
    LetGo(held);
}

/// While the own tank is a wreck, drives the other tanks, held by the client, up and down through the respawn count for
/// a few seconds, a column of them over the wreck as in a fight around it, while a mate's kill brings in the kill
/// notice: their bars pass under the count and the notice, which stay where they showed rather than hop after them, and
/// still cover none of the HUD nor another panel. No frame shows a name or health under either: a bar gives way, or
/// steps back where it has no room.
void CrowdDrivesUnderTheCount(const JourneyOptions& screen, const std::string& name) {
    GameJourney journey({.screen = screen});
    EnterStillMatch(journey);
    standin::Tank& own = OwnTank(journey);
    standin::Tank& victim = EnemyTank(journey);
    World(journey).Damage(own, kLethal, victim);
    journey.WaitForText("Respawn in");
    journey.Wait(0.3F);
    HeldTanks held;
    for (standin::Tank& tank : World(journey).tanks) {
        const Ref<Interactable> shown = Interactable::GetByNid(tank.nid);
        if (tank.nid == own.nid || &tank == &victim || !tank.IsInPlay() || !shown) continue;
        World(journey).AddStatus(tank,
                                 {.source = -1, .until = World(journey).now + 5, .bits = standin::state::kRooted});
        shown->object->GetComponent<NavMeshAgent>()->SetEnabled(false);
        held.emplace_back(shown, shown->object->Position());
    }
    const std::optional<Area> start = ShownAreaOf(*PageGameRespawn::Instance->object);
    const std::optional<Area> top = ShownAreaOf(*PageGame::Instance->topBar->object);
    const std::optional<Area> foot = ShownAreaOf(*PageGame::Instance->abilityBar);
    ASSERT_TRUE(start && top && foot && held.size() >= 3) << name;
    const Camera& camera = *Camera::Main();
    // Each tank sweeps the height between the ability bar and the top bar, a phase apart from the next, so that some
    // bar always passes under the count somewhere.
    const auto drive = [&](float seconds) {
        for (std::size_t at = 0; at < held.size(); ++at) {
            const float phase = seconds * 0.8F + static_cast<float>(at) / static_cast<float>(held.size());
            const float along = std::abs(phase - 2 * std::floor(phase / 2) - 1);
            const Vec2 spot(Screen::Size().x * (0.35F + 0.3F * static_cast<float>(at % 2)),
                            foot->max.y + (top->min.y - foot->max.y) * along);
            const Ray ray = camera.ScreenPointToRay(spot);
            const float ground = held[at].second.y;
            held[at].first->object->SetPosition(ray.PointAt((ground - ray.origin.y) / ray.direction.y));
        }
    };
    const double from = Clock::UnixSeconds();
    std::optional<Area> place;
    int hops = 0;
    float farthest = 0;
    bool noticeShown = false;
    World(journey).Damage(victim, kLethal, MateOf(journey, own));
    while (Clock::UnixSeconds() - from < 3 && PageGameRespawn::Instance->object->IsActive()) {
        drive(static_cast<float>(Clock::UnixSeconds() - from));
        journey.Step();
        const std::optional<Area> now = ShownAreaOf(*PageGameRespawn::Instance->object);
        if (!now) break;
        if (place && Distance(now->min, place->min) > 1) ++hops;
        farthest = std::max(farthest, Distance(now->min, start->min));
        place = now;
        if (!noticeShown && IsShown(*PageGameFlySideText::Instance->object->Find("Banner"))) {
            noticeShown = true;
            journey.Wait(0.5F);
            journey.Screenshot(name + "-kill");
        }
        ExpectBarsClear(name + " while the tanks drive");
        if (testing::Test::HasFailure()) break;
    }
    EXPECT_TRUE(noticeShown) << name << ": no kill notice";
    EXPECT_EQ(hops, 0) << name << ": the respawn count hops after the bars, as far as " << farthest << " pixels";
    Look(journey, name);
    LetGo(held);
}

TEST(Journey, MatchHud) { PlayToTheResult(kPhone, "match"); }
TEST(Journey, MatchHudOnATallPhone) { PlayToTheResult(kTallPhone, "match-tall"); }
TEST(Journey, MatchHudOnATablet) { PlayToTheResult(kTablet, "match-tablet"); }
TEST(Journey, KillNoticeBesideTheWreck) { KillBesideTheWreck(kPhone, "wreck-kill"); }
TEST(Journey, KillNoticeBesideTheWreckOnATallPhone) { KillBesideTheWreck(kTallPhone, "wreck-kill-tall"); }
TEST(Journey, KillNoticeBesideTheWreckOnATablet) { KillBesideTheWreck(kTablet, "wreck-kill-tablet"); }
TEST(Journey, RespawnCountStaysAmongMovingTanks) { CrowdDrivesUnderTheCount(kPhone, "respawn-crowd"); }
TEST(Journey, RespawnCountStaysAmongMovingTanksOnATallPhone) {
    CrowdDrivesUnderTheCount(kTallPhone, "respawn-crowd-tall");
}
TEST(Journey, RespawnCountStaysAmongMovingTanksOnATablet) { CrowdDrivesUnderTheCount(kTablet, "respawn-crowd-tablet"); }

/// After the own base has fallen, the player watches the two other teams fight on through the follow buttons.
void FollowTheOthers(const JourneyOptions& screen, const std::string& name) {
    GameJourney journey({.screen = screen});
    EnterMatch(journey, 2);
    journey.Wait(5);
    Look(journey, name + "-roster");
    WaitForPhase(journey, "the match", BitGame::Running);
    journey.Wait(1);

    standin::Tank& own = OwnTank(journey);
    World(journey).Damage(*World(journey).FindStructure(standin::Kind::Base, own.team), kLethal, EnemyTank(journey));
    journey.WaitForText("Your Base\nwas defeated");
    journey.Wait(1);
    Look(journey, name + "-own-base");
    journey.WaitForText("Follow a tank", 5);
    // A note that comes while the player watches keeps off the list.
    MessageManager::Set("<color=purple>Pilot 7 Joined</color>", 5);
    journey.Wait(0.5F);
    Look(journey, name + "-follow");

    const std::vector<Ref<SceneObject>> buttons = PageGameStatus::Instance->followPlayers->list->Children();
    ASSERT_EQ(buttons.size(), 6U) << "a button for every tank that is still in the match";
    for (const std::size_t index : {std::size_t{2}, std::size_t{5}}) {
        const Ref<FollowPlayer> button = buttons[index]->GetComponent<FollowPlayer>();
        journey.Tap(buttons[index]);
        journey.Wait(2);
        EXPECT_EQ(CameraManager::Instance->tankTransform, button->tankTransform);
        EXPECT_EQ(FollowPlayer::selectedFollowPlayer, button->tankImage);
        Look(journey, name + "-following-" + std::to_string(index));
    }
    EXPECT_FLOAT_EQ(buttons[2]->GetComponent<FollowPlayer>()->tankImage->object->LocalScale().x, 1);

    World(journey).Damage(*World(journey).FindStructure(standin::Kind::Base, EnemyTank(journey).team), kLethal,
                          EnemyTank(journey));
    journey.WaitForText("Defeat", 10);
    journey.Wait(2);
    Look(journey, name + "-result");
    EXPECT_EQ(PageGameStatus::Instance->pageGameResult->elements.size(), 3U);

    // The results list every player of the battle, also those who fought on after the own base fell, each with a
    // picture of the tank once the lounge is up; the summary counts up to the gold that the wallet got.
    const uint32_t goldBefore = Data::user.gold;
    journey.TapText("Continue");
    journey.WaitUntil("the lounge", [] { return !CanvasGame::Instance; }, 20);
    const Ref<PageScore> score = CanvasManager::pageScore;
    journey.WaitUntil("the results", [&] { return score->pageScoreSummery->IsActive(); }, 30);
    const std::vector<Ref<SceneObject>> rows = score->scoreTransform->Children();
    EXPECT_EQ(rows.size(), GameManager::arena.teams * GameManager::arena.players) << name;
    const auto pictured = [&] {
        return std::ranges::all_of(rows, [](const Ref<SceneObject>& row) {
            return row->FindDescendant("ImageTank")->GetComponent<RawImage>()->texture != nullptr;
        });
    };
    journey.WaitUntil("every row's tank picture", pictured, 10);
    journey.WaitUntil("the count to end", [&] { return !score->pageScoreProgress->IsCounting(); }, 20);
    journey.WaitForText("Continue");
    const uint32_t gold = score->pageScoreProgress->new_gold;
    EXPECT_EQ(Data::user.gold, goldBefore + gold) << name;
    EXPECT_EQ(score->pageScoreProgress->textGold->text, ToText(gold)) << name;
    journey.Screenshot(name + "-score");
    ExpectRowsReadable(journey, name + "-score", *score->scoreTransform);
}

TEST(Journey, FollowTanksInAThreeTeamMatch) { FollowTheOthers(kPhone, "follow"); }
TEST(Journey, FollowTanksOnATallPhone) { FollowTheOthers(kTallPhone, "follow-tall"); }
TEST(Journey, FollowTanksOnATablet) { FollowTheOthers(kTablet, "follow-tablet"); }

/// The camera follows the own tank away along the team's wall, step by step, so that the gate slides to the screen's
/// edge; at each step a mate stands all about the front of the gate, its name on the gate's bar. In no frame does a
/// tank's name or health lie over a structure's bar, nor a bar under the HUD, even where the mate's bar runs off the
/// screen.
void FollowPastTheGate(const JourneyOptions& screen, const std::string& name) {
    GameJourney journey({.screen = screen});
    EnterStillMatch(journey);
    standin::Tank& own = OwnTank(journey);
    standin::Tank* mate = &MateOf(journey, own);
    const standin::Structure* gate = World(journey).FindStructure(standin::Kind::Gate, own.team);
    ASSERT_NE(gate, nullptr);
    const Camera& camera = *Camera::Main();
    const Vec3 along = Normalized(Flat(camera.object->Right()));
    const Vec3 nearer = -Normalized(Flat(camera.object->Forward()));

    constexpr int kCameraSteps = 20;
    constexpr float kStep = 2;
    constexpr int kFramesASpot = 4;
    // The own tank itself stands all about the gate, behind and before it: the gate's bar keeps off its middle.
    for (const float across : {-1.5F, 0.0F, 1.5F}) {
        for (const float ahead : {-4.0F, -3.0F, -2.0F, -1.0F, 1.0F, 2.0F, 3.0F}) {
            standin::Teleport(World(journey), own, gate->position + along * across + nearer * ahead);
            for (int frame = 0; frame < kFramesASpot && !testing::Test::HasFailure(); ++frame) {
                journey.Step();
                ExpectBarsClear(fmt::format("{}: the own tank at {}, {} off the gate", name, across, ahead));
            }
        }
    }
    if (testing::Test::HasFailure()) Look(journey, name + "-own-at-the-gate");
    for (int step = 0; step < kCameraSteps && !testing::Test::HasFailure(); ++step) {
        standin::Teleport(World(journey), own,
                          gate->position + nearer * 9.0F - along * (kStep * static_cast<float>(step)));
        for (const float across : {-1.5F, 0.0F, 1.5F}) {
            for (const float ahead : {0.5F, 1.5F, 2.5F, 3.5F}) {
                standin::Teleport(World(journey), *mate, gate->position + along * across + nearer * ahead);
                for (int frame = 0; frame < kFramesASpot && !testing::Test::HasFailure(); ++frame) {
                    journey.Step();
                    ExpectBarsClear(fmt::format("{}: the camera {} units along, the mate at {}, {} off the gate", name,
                                                kStep * step, across, ahead));
                }
            }
        }
        if (step % 5 == 0 || testing::Test::HasFailure()) Look(journey, fmt::format("{}-{}", name, step));
    }

    // The gate has slid out by the screen's right edge. The mate stands all along that edge, from the ability bar up to
    // the screen's middle, its bar running off the screen by more or less.
    const Vec3 ownPoint = LocalPlayer::tank->object->Position();
    const auto groundAt = [&](Vec2 point) {
        const Ray ray = camera.ScreenPointToRay(point);
        return ray.PointAt((ownPoint.y - ray.origin.y) / ray.direction.y);
    };
    const float bottom = ShownAreaOf(*PageGame::Instance->abilityBar)->min.y;
    constexpr float kPixels = 8;
    for (float y = bottom; y < Screen::Size().y / 2 && !testing::Test::HasFailure(); y += kPixels) {
        for (float x = Screen::Size().x - 6 * kPixels; x <= Screen::Size().x && !testing::Test::HasFailure();
             x += kPixels) {
            standin::Teleport(World(journey), *mate, groundAt({x, y}));
            for (int frame = 0; frame < kFramesASpot && !testing::Test::HasFailure(); ++frame) {
                journey.Step();
                ExpectBarsClear(fmt::format("{}: the mate at {}, {} on the screen's edge", name, x, y));
            }
        }
    }
    Look(journey, name + "-edge");
}

TEST(Journey, BarsKeepClearWhileTheCameraFollowsOnATallPhone) { FollowPastTheGate(kTallPhone, "gate-tall"); }

/// The own tank stands all along the front of the gate, and a mate beside it, each sending an emote at every spot:
/// where a tank's bar gives way to the gate's or to the other tank's, its emote goes with it, above its name, and
/// covers no name or health, its own tank's included.
void EmoteBesideTheGate(const JourneyOptions& screen, const std::string& name) {
    GameJourney journey({.screen = screen});
    EnterStillMatch(journey);
    standin::Tank& own = OwnTank(journey);
    standin::Tank& mate = MateOf(journey, own);
    const standin::Structure* gate = World(journey).FindStructure(standin::Kind::Gate, own.team);
    ASSERT_NE(gate, nullptr);
    const Camera& camera = *Camera::Main();
    const Vec3 along = Normalized(Flat(camera.object->Right()));
    const Vec3 nearer = -Normalized(Flat(camera.object->Forward()));
    const FloatingBarList& ownBar = HealthBarManager::floatingBars.at(LocalPlayer::tank->nid);

    constexpr int kFramesASpot = 6;
    int moved = 0;
    for (const float across : {-1.5F, 0.0F, 1.5F}) {
        for (const float ahead : {0.5F, 1.0F, 2.0F, 3.0F}) {
            if (testing::Test::HasFailure()) break;
            standin::Teleport(World(journey), own, gate->position + along * across + nearer * ahead);
            standin::Teleport(World(journey), mate, gate->position + along * (across + 2.5F) + nearer * ahead);
            journey.Tap("Emote0");
            HealthBarManager::Emote(mate.nid, 1);
            journey.WaitUntil("the own tank's emote", [&] { return ownBar.emote->object->IsActiveInHierarchy(); }, 2);
            for (int frame = 0; frame < kFramesASpot && !testing::Test::HasFailure(); ++frame) {
                journey.Step();
                const std::string spot = fmt::format("{}: the own tank at {}, {} off the gate", name, across, ahead);
                ExpectBarsClear(spot);
                if (Rect::Of(ownBar.healthBar)->AnchoredPosition() != ownBar.healthBarHome) ++moved;
            }
            if (testing::Test::HasFailure()) Look(journey, fmt::format("{}-{}-{}", name, across, ahead));
        }
    }
    EXPECT_GT(moved, 0) << name << ": the own tank's bar never gave way, so its emote was never put to the test";
    standin::Teleport(World(journey), own, gate->position + nearer * 1.0F);
    standin::Teleport(World(journey), mate, gate->position + along * 2.5F + nearer * 1.0F);
    journey.Wait(0.3F);
    journey.Tap("Emote0");
    HealthBarManager::Emote(mate.nid, 1);
    journey.Wait(0.5F);
    Look(journey, name);
}

TEST(Journey, EmoteGoesWithAMovedBar) { EmoteBesideTheGate(kPhone, "emote-gate"); }
TEST(Journey, EmoteGoesWithAMovedBarOnATallPhone) { EmoteBesideTheGate(kTallPhone, "emote-gate-tall"); }
TEST(Journey, EmoteGoesWithAMovedBarOnATablet) { EmoteBesideTheGate(kTablet, "emote-gate-tablet"); }

/// Holds three other tanks still at the screen's left, right and top edges, each further in or out by turns, and at
/// heights and places along the edge in turn: while a tank shows, the edge cuts neither its name nor its health, and
/// once it has left the screen its bar shows no more.
void StandAtTheEdges(const JourneyOptions& screen, const std::string& name) {
    GameJourney journey({.screen = screen});
    EnterStillMatch(journey);
    const uint8_t own = OwnTank(journey).nid;
    HeldTanks held;
    for (standin::Tank& tank : World(journey).tanks) {
        const Ref<Interactable> shown = Interactable::GetByNid(tank.nid);
        if (tank.nid == own || !tank.IsInPlay() || !shown || held.size() == 3) continue;
        World(journey).AddStatus(tank,
                                 {.source = -1, .until = World(journey).now + 120, .bits = standin::state::kRooted});
        held.emplace_back(shown, shown->object->Position());
    }
    ASSERT_EQ(held.size(), 3U) << name;
    journey.Wait(0.1F);
    for (const auto& [tank, home] : held) tank->object->GetComponent<NavMeshAgent>()->SetEnabled(false);
    const Camera& camera = *Camera::Main();
    const float ground = LocalPlayer::tank->object->Position().y;
    const auto standAt = [&](Interactable& tank, Vec2 point) {
        const Ray ray = camera.ScreenPointToRay(point);
        tank.object->SetPosition(ray.PointAt((ground - ray.origin.y) / ray.direction.y));
    };
    const Vec2 size = Screen::Size();
    // How far in from the edge the tank stands, as a share of the screen's width; the last is off the screen.
    for (const float in : {0.0F, 0.03F, 0.06F, 0.1F, -0.2F}) {
        for (const float along : {0.3F, 0.5F, 0.7F}) {
            const float inward = in * size.x;
            standAt(*held[0].first, {inward, size.y * along});
            standAt(*held[1].first, {size.x - inward, size.y * (1 - along)});
            standAt(*held[2].first, {size.x * along, size.y - inward});
            const std::string spot = fmt::format("{}-{}-{}", name, TruncateToInt(in * 100), TruncateToInt(along * 10));
            journey.Wait(0.05F);
            if (along < 0.6F) {
                Look(journey, spot);
            } else {
                ExpectBarsClear(spot);
            }
        }
    }
    LetGo(held);
}

TEST(Journey, BarsStayWholeAtTheScreensEdges) { StandAtTheEdges(kPhone, "edges"); }
TEST(Journey, BarsStayWholeAtTheScreensEdgesOnATallPhone) { StandAtTheEdges(kTallPhone, "edges-tall"); }
TEST(Journey, BarsStayWholeAtTheScreensEdgesOnATablet) { StandAtTheEdges(kTablet, "edges-tablet"); }

/// The endless mode keeps a leaderboard, which a player who leaves and comes back finds again.
void PlayAnEndlessMatch(const JourneyOptions& screen, const std::string& name, bool leaveAndRejoin) {
    GameJourney journey({.screen = screen});
    EnterMatch(journey, 4);
    journey.Wait(6);
    Look(journey, name + "-roster");
    WaitForPhase(journey, "the match", BitGame::Running);
    World(journey).Damage(EnemyTank(journey), kLethal, OwnTank(journey));
    journey.WaitUntil("the own score", [] { return PageGameLeaderboard::Instance->You->txtTakedowns->text == "1"; });
    journey.Wait(1);
    Look(journey, name + "-leaderboard");

    journey.Tap("Quit");
    journey.WaitForText("Do you really want to Quit?");
    Look(journey, name + "-quit");
    if (!leaveAndRejoin) return;
    journey.TapText("Okay");
    journey.WaitForText("Battle", 20);
    EXPECT_FALSE(journey.SeesText("Do you really want to Quit?"));
    journey.TapText("Battle");
    journey.WaitUntil("the match again", [] { return InPhase(BitGame::Running) && PageGameLeaderboard::Instance; }, 30);
    journey.WaitUntil("the own score again",
                      [] { return PageGameLeaderboard::Instance->You->txtTakedowns->text == "1"; });
    journey.Wait(1);
    Look(journey, name + "-rejoined");
}

TEST(Journey, EndlessMatchLeaderboard) { PlayAnEndlessMatch(kPhone, "endless", true); }
TEST(Journey, EndlessMatchOnATallPhone) { PlayAnEndlessMatch(kTallPhone, "endless-tall", false); }
TEST(Journey, EndlessMatchOnATablet) { PlayAnEndlessMatch(kTablet, "endless-tablet", false); }

/// The message line over a tank.
std::string BarMessage(uint8_t nid) {
    return HealthBarManager::floatingBars.at(nid).transform->Find("Message")->GetComponent<Text>()->text;
}

standin::AbilitySlot& ServerSlot(standin::Tank& tank, uint8_t id) {
    for (standin::AbilitySlot& slot : tank.abilities) {
        if (slot.stats.id == id) return slot;
    }
    throw JourneyFailure("the tank has no ability " + std::to_string(id));
}

/// Two casts broken by damage, a second apart: each tank says "Interrupted" for three seconds of its own.
void InterruptTwoCasts(const JourneyOptions& screen, const std::string& name) {
    constexpr uint8_t kHoming = 46;
    constexpr float kShown = 3;
    GameJourney journey({.screen = screen});
    EnterStillMatch(journey);
    standin::Tank& own = OwnTank(journey);
    standin::Tank* mate = &MateOf(journey, own);
    standin::Tank* neighbour = &MateOf(journey, own, mate);
    // One tank stands at the screen's left edge, and another just below the own tank, with its name where the own
    // tank's message would go.
    const Camera& camera = *Camera::Main();
    const Vec3 ownPoint = LocalPlayer::tank->object->Position();
    const Vec2 ownOnScreen(camera.WorldToScreenPoint(ownPoint));
    const auto groundAt = [&](Vec2 screen) {
        const Ray ray = camera.ScreenPointToRay(screen);
        return ray.PointAt((ownPoint.y - ray.origin.y) / ray.direction.y);
    };
    const FloatingBarList& ownBar = HealthBarManager::floatingBars.at(own.nid);
    const float nameAboveMessage = ShownAreaOf(*ownBar.transform->Find("HealthBar/Username"))->min.y -
                                   ShownAreaOf(*ownBar.transform->Find("Message"))->min.y;
    standin::Teleport(World(journey), *mate, groundAt({Screen::Size().x * 0.04F, ownOnScreen.y}));
    standin::Teleport(World(journey), *neighbour, groundAt({ownOnScreen.x, ownOnScreen.y - nameAboveMessage}));
    journey.Wait(1);

    const auto interrupt = [&](standin::Tank& tank) {
        journey.WaitUntil(
            "the cast", [&] { return ServerSlot(tank, kHoming).stage == standin::AbilitySlot::Stage::Casting; }, 3);
        journey.Wait(0.5F);
        World(journey).Damage(tank, 1, EnemyTank(journey));
        journey.WaitUntil("the interruption", [&] { return BarMessage(tank.nid) == "Interrupted"; }, 2);
        return Clock::UnixSeconds();
    };
    journey.TapText("Homing");
    const double ownAt = interrupt(own);
    standin::UseAbility(World(journey), *mate, ServerSlot(*mate, kHoming), {});
    const double mateAt = interrupt(*mate);
    Look(journey, name + "-interrupted");

    journey.WaitUntil("the own message to clear", [&] { return BarMessage(own.nid).empty(); }, kShown + 1);
    EXPECT_NEAR(Clock::UnixSeconds() - ownAt, kShown, 0.3);
    EXPECT_EQ(BarMessage(mate->nid), "Interrupted") << "the other tank's message has its own time";
    Look(journey, name + "-one-cleared");
    journey.WaitUntil("the other message to clear", [&] { return BarMessage(mate->nid).empty(); }, kShown + 1);
    EXPECT_NEAR(Clock::UnixSeconds() - mateAt, kShown, 0.3);
}

TEST(Journey, InterruptedCasts) { InterruptTwoCasts(kPhone, "interrupted"); }
TEST(Journey, InterruptedCastsOnATallPhone) { InterruptTwoCasts(kTallPhone, "interrupted-tall"); }
TEST(Journey, InterruptedCastsOnATablet) { InterruptTwoCasts(kTablet, "interrupted-tablet"); }

/// A high score and many towers: the result page counts up to them before the score page takes its place.
void CountUpHighScores(const JourneyOptions& screen, const std::string& name) {
    GameJourney journey({.screen = screen});
    EnterMatch(journey, 1);
    WaitForPhase(journey, "the match", BitGame::Running);
    standin::Tank& own = OwnTank(journey);
    standin::Tank& enemy = EnemyTank(journey);
    World(journey).ScoreOf(own.team).points = 4780;
    World(journey).ScoreOf(own.team).kills[static_cast<std::size_t>(standin::Kind::Tower)] = 14;
    World(journey).ScoreOf(enemy.team).points = 395;
    // The last kill's banner is still flying in when the base falls.
    World(journey).Damage(enemy, kLethal, own);
    journey.Wait(0.2F);
    World(journey).Damage(*World(journey).FindStructure(standin::Kind::Base, enemy.team), kLethal, own);

    WaitForPhase(journey, "the game over", BitGame::GameOver, 10);
    journey.Wait(0.3F);
    Look(journey, name + "-game-over");
    const Ref<PageGameResult> result = PageGameStatus::Instance->pageGameResult;
    journey.WaitUntil("the result page", [&] { return result->object->IsActive() && !result->elements.empty(); });
    const auto counted = [&] {
        std::vector<std::string> shown;
        std::vector<std::string> totals;
        for (std::size_t place = 0; place < result->elements.size(); ++place) {
            const TeamScoreData& score =
                GameManager::Instance->resultTeamScores.at(GameManager::Instance->resultTeams[place]);
            const PageGameResultElement& element = *result->elements[place];
            shown.push_back(element.textPoints->text + " " + element.textAmountBases->text + " " +
                            element.textAmountTowers->text);
            totals.push_back(fmt::format("{} x {} x {}", score.Points, score.BaseKills, score.TowerKills));
        }
        return std::pair{shown, totals};
    };
    // The page is up for a little over five seconds.
    journey.WaitUntil(
        "the totals",
        [&] {
            const auto [shown, totals] = counted();
            return shown == totals;
        },
        3);
    EXPECT_GT(std::stoi(result->elements.front()->textPoints->text), 4780);
    journey.Wait(0.2F);
    Look(journey, name);
}

TEST(Journey, ResultCountsToHighScores) { CountUpHighScores(kPhone, "result-high"); }
TEST(Journey, ResultCountsToHighScoresOnATallPhone) { CountUpHighScores(kTallPhone, "result-high-tall"); }
TEST(Journey, ResultCountsToHighScoresOnATablet) { CountUpHighScores(kTablet, "result-high-tablet"); }

/// A tank of fire orbs off its platform: three orbs circle it, apart, and the tank shows between them.
void CircleFireOrbs(const JourneyOptions& screen, const std::string& name) {
    constexpr uint8_t kDeranger = 6;
    constexpr uint8_t kFireOrbs = 93;
    GameJourney journey({.account = "developer", .screen = screen});
    journey.StandIn().Games().options.scriptedTanksPlay = false;
    journey.ToLounge();
    // What the tank carousel does when the player picks a tank.
    Appearance::GetLoungeTank(kDeranger, true);
    GameCoordinator::Instance->UpdateTank();
    journey.Wait(1);
    journey.TapText("Battle");
    journey.WaitUntil("the match runs", [] { return GameManager::isGameRunning && LocalPlayer::tank; }, 180);
    const Ref<AbilityFireOrb> orbs = Ability::Find(LocalPlayer::tank->nid, kFireOrbs).As<AbilityFireOrb>();
    ASSERT_TRUE(orbs);
    journey.WaitUntil(
        "three orbs circle",
        [&] {
            return std::ranges::count_if(orbs->Orbs(), [](const Ref<FireOrb>& orb) { return orb->IsCircling(); }) == 3;
        },
        10);
    journey.Wait(1);
    // Each orb's ball of fire, its halo included, is smaller than the tank, and keeps clear of the other orbs. The
    // flames trail behind.
    const float tankWidth = 2 * LocalPlayer::tank->radius();
    std::vector<Bounds> fires;
    for (const Ref<FireOrb>& orb : orbs->Orbs()) {
        Bounds fire;
        const Ref<SceneObject>& look = orb->visualEffect;
        const Ref<SpriteRenderer> halo = look->GetComponent<SpriteRenderer>();
        fire.Encapsulate(look->GetComponent<MeshRenderer>()->WorldBounds());
        fire.Encapsulate(Bounds::Around(look->Position(), Vec3(halo->size.x * look->WorldScale().x / 2)));
        EXPECT_LT(std::max(fire.Size().x, fire.Size().z), tankWidth);
        for (const Bounds& other : fires) {
            const bool apart = fire.min.x > other.max.x || other.min.x > fire.max.x || fire.min.z > other.max.z ||
                               other.min.z > fire.max.z || fire.min.y > other.max.y || other.min.y > fire.max.y;
            EXPECT_TRUE(apart) << "two orbs run into one";
        }
        fires.push_back(fire);
    }
    Look(journey, name + "-orbs");
}

TEST(Journey, FireOrbs) { CircleFireOrbs(kPhone, "fire-orbs"); }
TEST(Journey, FireOrbsOnATallPhone) { CircleFireOrbs(kTallPhone, "fire-orbs-tall"); }
TEST(Journey, FireOrbsOnATablet) { CircleFireOrbs(kTablet, "fire-orbs-tablet"); }

}  // namespace
}  // namespace hb
