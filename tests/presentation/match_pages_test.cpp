/*
 * Drives the match's pages and buttons through their static entry points and reads back what the
 * canvas shows. The MatchPages fixture puts up a running two-team match and loads the canvas; a
 * test then changes the shared state, lets frames or milliseconds pass and compares texts, colours
 * and active objects. Much of that state is static, so several tests set or restore it themselves.
 * Logged errors count as failures when the fixture is destroyed, unless the test has removed those
 * it provoked.
 */
#include "abilities/framework/ability.h"
#include "core/shell/canvas_manager.h"
#include "core/shell/page_message_box.h"
#include "game/game_x.h"
#include "game/input/local_player.h"
#include "game/match/game_manager.h"
#include "net/daemon/network_daemon.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "presentation/hud/button_ability.h"
#include "presentation/hud/button_ability_bar.h"
#include "presentation/hud/health_bar_manager.h"
#include "presentation/hud/target_location.h"
#include "presentation/pages/joined_player.h"
#include "presentation/pages/joined_players.h"
#include "presentation/pages/match_portraits.h"
#include "presentation/pages/page_game.h"
#include "presentation/pages/page_game_result.h"
#include "presentation/pages/page_game_result_element.h"
#include "presentation/pages/page_game_status.h"
#include "tests/game/tank_fixture.h"

namespace hb {
namespace {

using enum TypeTeam;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The match canvas of the game's content over a running match, with the local player on team A.
class MatchPages : public TankFixture {
protected:
    // The match state is filled in before the canvas loads, so the pages find the teams, the
    // players and the local team when they start. A test that needs another number of teams has to
    // load the canvas again, as TheLocalTeamsColumnComesFirst does.
    MatchPages() {
        GameManager::Instance = Template::Load("GameManager").InstantiateInactive()->GetComponent<GameManager>();
        GameManager::Instance->bitGame = BitGame::Running;
        GameManager::arena.teams = 2;
        GameManager::arena.players = 3;
        LocalPlayer::team = A;
        Scenes::LoadNow("CanvasGame", LoadMode::Additive);
        RunFrames(2);
    }
    // Runs after each test body, so an unexpected error fails a test whose own checks passed. A
    // test that provokes some other error has to erase its lines first, as
    // ATankOfATeamTheArenaLacksGetsNoSeat does.
    ~MatchPages() override {
        // There is no pool of portraits here: a seat shows none, which the last test looks at.
        std::erase_if(log.errors, [](const std::string& line) { return line.starts_with("RenderBoxes is being"); });
        EXPECT_THAT(log.errors, IsEmpty());
    }

    // The member pointer picks which text of a row to read, so one helper serves the place, team,
    // points and kill columns. The result keeps the order of the elements.
    static std::vector<std::string> Texts(const std::vector<Ref<PageGameResultElement>>& elements,
                                          Ref<Text> PageGameResultElement::* text) {
        std::vector<std::string> texts;
        for (const auto& element : elements) texts.push_back(((*element).*text)->text);
        return texts;
    }
};

TEST_F(MatchPages, TheEndAlwaysLeadsToTheResultWhichCountsUpInItsPlaces) {
    GameManager::teamsAlive = {A, B};
    // Five entries for four places: the repeated B must not produce a fifth row. B stands ahead of
    // the local team A, so the "you" frame is expected on the second row. Only B gets a score,
    // which the counting below follows.
    GameManager::Instance->resultTeams = {B, A, C, D, B};
    GameManager::Instance->resultTeamScores[B] = {.Points = 300, .BaseKills = 3};
    // Empty names no winner. The page for the end of the game still has to come up, and lead on to
    // the result within 2.7 seconds.
    PageGameStatus::Show(Empty);
    RunFrames();
    EXPECT_TRUE(PageGameStatus::Instance->pageGameOver->IsActive()) << "time ran out with two teams alive";
    RunFor(2700);
    const Ref<PageGameResult> result = PageGameStatus::Instance->pageGameResult;
    ASSERT_TRUE(result->object->IsActiveInHierarchy());
    RunFrames();

    const auto& elements = result->elements;
    ASSERT_EQ(elements.size(), 4U) << "one for each place";
    EXPECT_THAT(Texts(elements, &PageGameResultElement::textPlace), ElementsAre("1st", "2nd", "3rd", "4th"));
    EXPECT_THAT(Texts(elements, &PageGameResultElement::textTeam),
                ElementsAre("Team Sky", "Team Fire", "Team Peace", "Team Rose"));
    EXPECT_EQ(elements[0]->textAmountBases->text, "x 0");
    EXPECT_TRUE(elements[1]->frameYou->IsActive() && !elements[0]->frameYou->IsActive());

    // Keeps a text only when it differs from the one before, so the list holds the steps of the
    // count and not its frames. A count that jumped from 1 to 3, or began at its final value,
    // would fail.
    std::vector<std::string> bases;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        if (bases.empty() || bases.back() != elements[0]->textAmountBases->text)
            bases.push_back(elements[0]->textAmountBases->text);
    }
    EXPECT_THAT(bases, ElementsAre("x 0", "x 1", "x 2", "x 3"));
    // The page is up for five seconds before the score page replaces it.
    RunFor(1000);
    EXPECT_EQ(elements[0]->textPoints->text, "300");

    // A second score rebuilds the page in place.
    result->object->SetActive(false);
    result->object->SetActive(true);
    RunFrames();
    EXPECT_EQ(result->elements.size(), 4U);
    // Rows left over from the first showing would sit under the same place, so the children are
    // counted as well as the list: one under first place, not two.
    EXPECT_EQ(result->place[0]->GetComponentsInChildren<PageGameResultElement>().size(), 1U);
}

TEST_F(MatchPages, ATankOfATeamTheArenaLacksGetsNoSeat) {
    JoinedPlayers::SetActive(true);
    RunFrames();
    const Ref<InteractableTank> stray = Spawn(C, kSpawnPoint);
    const Ref<InteractableTank> friendly = Spawn(A, kSpawnPoint);
    JoinedPlayers::BufferPlayer(stray);
    JoinedPlayers::BufferPlayer(friendly);
    // The arena has two teams, so there is no seat for C. The tank is refused with one logged
    // error, and the friendly tank buffered after it still gets its seat.
    EXPECT_THAT(log.errors, testing::Contains(HasSubstr("Team key not found in JoinPlayers")).Times(1));
    // The expected error is removed here; the fixture's destructor would otherwise fail the test
    // on it.
    std::erase_if(log.errors, [](const std::string& line) { return line.starts_with("Team key"); });

    EXPECT_THAT(JoinedPlayers::Instance->playerList, ElementsAre(testing::Key(friendly->nid)));
    EXPECT_FALSE(JoinedPlayers::Instance->constTeamsList.at(A)[0]->empty);
}

TEST_F(MatchPages, TheLocalTeamsColumnComesFirst) {
    GameManager::arena.teams = 4;
    // The fixture's canvas was loaded for two teams, so it is loaded once more for four.
    Scenes::LoadNow("CanvasGame", LoadMode::Additive);
    RunFrames(2);
    JoinedPlayers::SetActive(true);
    RunFrames();
    const Ref<InteractableTank> own = Spawn(D, kSpawnPoint);
    // Marked as the local tank before it is buffered, because its team decides which column moves
    // to the front. The other three keep their order behind it.
    own->isLocalObject = true;
    JoinedPlayers::BufferPlayer(own);
    std::vector<std::string> order;
    for (const Ref<SceneObject>& column : JoinedPlayers::Instance->columns[0]->Parent()->Children())
        order.push_back(column->name);
    EXPECT_THAT(order, ElementsAre("TeamD", "TeamA", "TeamB", "TeamC"));
}

TEST_F(MatchPages, AnAbilityWithoutCooldownShowsAFullButton) {
    // With a cooldown of 0 there is nothing to divide elapsed time by, so the fill has to come out
    // as exactly 1 without such a fraction. The row is changed before the tank and its buttons
    // exist.
    AbilityRow(50).cooldown = 0;
    const Ref<InteractableTank> own = Spawn(A, kSpawnPoint);
    PageGame::CreateAbilitiyButtons(own);
    RunFrames(2);
    ASSERT_TRUE(Ability::buttons.contains(50));
    EXPECT_EQ(Ability::buttons.at(50)->image->fillAmount, 1);
}

TEST_F(MatchPages, AButtonKeepsItsPictureThroughActivationAndCooldown) {
    AbilityRow(50).duration = 1;
    AbilityRow(50).cooldown = 4;
    const Ref<InteractableTank> own = Spawn(A, kSpawnPoint);
    PageGame::CreateAbilitiyButtons(own);
    RunFrames(2);
    const Ref<ButtonAbility> button = Ability::buttons.at(50);
    ASSERT_NE(button->image->GetSprite(), nullptr);

    button->ability->ActionUse({});
    // Used once during activation and once during cooldown. The dimmed image has to show the same
    // sprite at full fill in both, so the picture stays whole while the fill of the image over it
    // starts again from nothing.
    const auto keepsPicture = [&] {
        SCOPED_TRACE(static_cast<int>(button->ability->State()));
        EXPECT_TRUE(button->dimmedImage->IsActiveAndEnabled());
        EXPECT_EQ(button->dimmedImage->GetSprite(), button->image->GetSprite());
        EXPECT_EQ(button->dimmedImage->fillAmount, 1);
    };
    // The activation's count runs down by tenths and goes when it is over, never showing a spent "0.0".
    std::vector<std::string> counts;
    // The limit of 200 frames ends the loop should the ability never leave Activating. The text is
    // read after the frame has run, so the last entry is the one shown when the activation ended,
    // which has to be empty.
    for (int frame = 0; frame < 200 && button->ability->State() == AbilityState::Activating; ++frame) {
        RunFrames();
        if (counts.empty() || counts.back() != button->textCounter->text) counts.push_back(button->textCounter->text);
        if (frame == 25) keepsPicture();
    }
    EXPECT_THAT(counts, testing::Contains("1.0"));
    EXPECT_THAT(counts, testing::Contains("0.1"));
    EXPECT_THAT(counts, testing::Not(testing::Contains("0.0")));
    EXPECT_EQ(counts.back(), "");
    RunFor(100);
    keepsPicture();
    EXPECT_EQ(button->ability->State(), AbilityState::Cooldown);
    // About 0.1 seconds into a cooldown of 4 an even fill stands near 0.025, well below the limit.
    EXPECT_LT(button->image->fillAmount, 0.1F) << "the fill starts again from nothing";
}

TEST_F(MatchPages, LargeScoresAndManyTowersAreCountedBeforeTheScorePageComes) {
    GameManager::Instance->resultTeams = {A, B};
    // At one point per 43 ms, 4100 points would take almost three minutes. The count has to take
    // larger steps for such a score, as the page stays up for only five seconds.
    GameManager::Instance->resultTeamScores[A] = {.Points = 4100, .TowerKills = 30, .BaseKills = 1};
    GameManager::Instance->resultTeamScores[B] = {.Points = 35, .TowerKills = 2};
    GameManager::teamsAlive = {A, B};
    PageGameStatus::Show(Empty);
    RunFor(2700);
    RunFrames();
    const Ref<PageGameResult> result = PageGameStatus::Instance->pageGameResult;
    ASSERT_EQ(result->elements.size(), 2U);

    RunFor(300);
    // 300 ms at 43 ms a step make about 7; the range from 5 to 8 leaves room for frame timing.
    EXPECT_THAT(std::stoi(result->elements[1]->textPoints->text), testing::AllOf(testing::Ge(5), testing::Le(8)))
        << "small scores count one by one, about every 43 ms";
    // 2.2 seconds after the first reading of the page. The 35 points need about 1.5 seconds one by
    // one, so both rows have to be finished by now.
    RunFor(1900);
    EXPECT_THAT(Texts(result->elements, &PageGameResultElement::textPoints), ElementsAre("4100", "35"));
    EXPECT_THAT(Texts(result->elements, &PageGameResultElement::textAmountTowers), ElementsAre("x 30", "x 2"));
    EXPECT_THAT(Texts(result->elements, &PageGameResultElement::textAmountBases), ElementsAre("x 1", "x 0"));
}

TEST_F(MatchPages, ATimedMessageClearsOnItsOwnBarWhateverOtherBarsSay) {
    const Ref<InteractableTank> first = Spawn(A, kSpawnPoint);
    const Ref<InteractableTank> second = Spawn(B, kSpawnPoint);
    RunFrames();
    const auto message = [](const Ref<InteractableTank>& tank) {
        return HealthBarManager::floatingBars.at(tank->nid).transform->Find("Message")->GetComponent<Text>()->text;
    };
    // The clearing of this message is due at 3000 ms. The messages on the second bar at 1000 and
    // 1500 ms must not move it, and the first bar is read at 3100 ms.
    HealthBarManager::SetMessage(first->nid, "Interrupted", 3);
    RunFor(1000);
    HealthBarManager::SetMessage(second->nid, "Interrupted", 3);
    RunFor(500);
    HealthBarManager::SetMessage(second->nid, "Slowed");
    RunFor(1600);
    EXPECT_EQ(message(first), "") << "cleared three seconds after it was set";
    EXPECT_EQ(message(second), "Slowed") << "an untimed message cancels its own bar's clearing";

    // A new message on the same bar still replaces the clearing of the one before.
    HealthBarManager::SetMessage(first->nid, "Interrupted", 1);
    RunFor(500);
    HealthBarManager::SetMessage(first->nid, "Interrupted", 3);
    RunFor(1000);
    EXPECT_EQ(message(first), "Interrupted");
    RunFor(2100);
    EXPECT_EQ(message(first), "");
}

TEST_F(MatchPages, AGroundAbilityArmsItsButtonAndTheRingUntilAnyOtherPressOrTap) {
    GameManager::isGameRunning = true;
    // Without control a press does nothing, as the end of this test shows, so it is granted before
    // the first one.
    GameX::localPlayerHasControl = true;
    const Ref<InteractableTank> own = Spawn(A, kSpawnPoint, 1);
    Template::Load("UI/Game/TargetCircle").Instantiate(own->object);
    PageGame::CreateAbilitiyButtons(own);
    RunFrames(2);
    const Ref<ButtonAbility> meteor = Ability::buttons.at(47);
    const Ref<ButtonAbility> stun = Ability::buttons.at(49);
    const Ref<SceneObject>& ring = TargetLocation::visual;
    ASSERT_TRUE(ring);
    EXPECT_FALSE(ring->IsActive());

    const Color usable = meteor->image->color;
    meteor->Pushed();
    EXPECT_EQ(ButtonAbility::activeButton, meteor);
    EXPECT_TRUE(ring->IsActive());
    // The scale is a diameter, twice the ability's range: a range of 30 gives a ring 60 wide.
    EXPECT_EQ(ring->LocalScale(), Vec3(2 * meteor->stats().range, 2 * meteor->stats().range, 0));
    EXPECT_TRUE(meteor->armedFrame->IsActive());
    // Frames pass before the colour is read, so a tint that a later update of the button paints
    // over would be noticed.
    RunFrames(3);
    const Color armed = meteor->image->color;
    EXPECT_TRUE(armed.b > 0.9F && armed.r < 0.7F * armed.b && armed.g < 0.7F * armed.b)
        << "an armed button stays tinted blue";

    // No frame runs between this press and the checks after it, so Pushed itself has to move the
    // ring, hide the old frame and swap both colours.
    stun->Pushed();
    EXPECT_EQ(ButtonAbility::activeButton, stun) << "the second ground ability takes over the ring";
    EXPECT_EQ(ring->LocalScale().x, 2 * stun->stats().range);
    EXPECT_FALSE(meteor->armedFrame->IsActive());
    EXPECT_EQ(meteor->image->color, usable);
    EXPECT_EQ(stun->image->color, armed);

    stun->Pushed();
    EXPECT_FALSE(ButtonAbility::activeButton) << "a second press of the armed button disarms it";
    EXPECT_FALSE(ring->IsActive());

    meteor->Pushed();
    // The point lies the full range along x and 5 up, so its straight distance is slightly more
    // than the range: for 30, about 30.4. The ability stays Ready, so the tap has not used it.
    meteor->ClickedOnGround(own->object->Position() + Vec3(meteor->stats().range, 5, 0));
    EXPECT_FALSE(ButtonAbility::activeButton) << "a tap disarms, also one out of reach";
    EXPECT_FALSE(ring->IsActive());
    EXPECT_EQ(meteor->ability->State(), AbilityState::Ready);

    GameX::localPlayerHasControl = false;
    meteor->Pushed();
    EXPECT_FALSE(ButtonAbility::activeButton) << "nothing without control of the tank";
}

TEST_F(MatchPages, TheLocalTankGetsAButtonForEachAbilityButItsShotInItsOrder) {
    // A static that may still hold a tank of an earlier test. The buttons are not handed over
    // while their old tank exists, which the end of this test checks.
    ButtonAbility::myTank = nullptr;
    const Ref<InteractableTank> own = Spawn(A, kSpawnPoint);
    const Ref<InteractableTank> later = Spawn(A, kSpawnPoint);
    constexpr std::uint8_t kUnknown = 99;
    constexpr std::uint8_t kHeal = 53;
    // Two different reasons for a missing button: 99 is an id added to the list without an
    // ability, while 53 is a listed ability whose object is destroyed. The log tells them apart,
    // since the line for 99 ends at the id and the one for 53 goes on after a dash.
    own->data.abilities.push_back(kUnknown);
    Ability::Find(own->nid, kHeal)->Destroy();
    RunFrames();

    PageGame::CreateAbilitiyButtons(own);
    std::vector<int> ids;
    for (const Ref<SceneObject>& button : PageGame::Instance->abilityBar->Children())
        ids.push_back(button->GetComponent<ButtonAbility>()->id);
    // The order is that of the tank's own ability list and not of the ids.
    EXPECT_THAT(ids, ElementsAre(52, 43, 50, 54, 46)) << "the shot of tank 2, the lost heal and 99 have none";
    EXPECT_THAT(log.lines, testing::Contains(testing::EndsWith("Error in CreateAbilitiyButtons ID:99")));
    EXPECT_THAT(log.lines, testing::Contains(HasSubstr("Error in CreateAbilitiyButtons ID:53 - ")));
    EXPECT_EQ(Ability::buttons.at(52)->ability, Ability::Find(own->nid, 52));

    // The next match's tank takes over the buttons only once the old one is gone.
    PageGame::CreateAbilitiyButtons(later);
    EXPECT_EQ(ButtonAbility::myTank, own);
    own->object->Destroy();
    RunFrames();
    PageGame::CreateAbilitiyButtons(later);
    EXPECT_EQ(ButtonAbility::myTank, later);
}

TEST_F(MatchPages, AFadedAbilityBarTakesNoTouches) {
    const Ref<CanvasGroup> bar = ButtonAbilityBar::Instance->canvasGroup;
    // The limit of 0.1 counts as touchable and 0.09 does not. The last pair goes from 1 back to 0,
    // so touches also have to be switched off again.
    for (const auto [alpha, touchable] : {std::pair{0.09F, false}, {0.1F, true}, {1.0F, true}, {0.0F, false}}) {
        ButtonAbilityBar::SetAlpha(alpha);
        EXPECT_EQ(bar->alpha, alpha);
        EXPECT_EQ(bar->interactable, touchable) << alpha;
        EXPECT_EQ(bar->blocksRaycasts, touchable) << alpha;
    }
}

TEST_F(MatchPages, LeavingAsksFirstAndShowsTheIntermissionOnlyOverAnOnlineGame) {
    Template::Load("Overlay/PageMessageBox").Instantiate(services);
    RunFrames();
    const Ref<PageMessageBox> box = PageMessageBox::Instance;
    for (const auto& [tutorial, title, message] :
         {std::tuple{false, "Quit Game", "Do you really want to Quit?"},
          {true, "Quit", "Do you really want to Quit On Boarding premature?"}}) {
        GameManager::onBoarding = tutorial;
        PageGame::Instance->OnApplicationPause(true);
        ASSERT_TRUE(box->IsShown());
        EXPECT_EQ(box->textTitle->text, title);
        EXPECT_EQ(box->textMessage->text, message);
        // Raises the click directly, without a pointer. The second button cancels; the first, used
        // below, goes through with leaving.
        box->buttons[1]->onClick.Raise();
        EXPECT_FALSE(box->IsShown());
        EXPECT_TRUE(PageGame::Instance->object->IsActive()) << "the second button leaves the match be";
    }
    GameManager::onBoarding = false;
    PageGame::Instance->OnApplicationPause(false);
    EXPECT_FALSE(box->IsShown()) << "resuming asks nothing";

    // A stand-alone object that starts inactive, so being active later can only come from closing
    // the match.
    const Ref<SceneObject> intermission = SceneObject::Create("Intermission");
    intermission->SetActive(false);
    CanvasManager::intermissionScene = intermission;
    PageGame::Close(true);
    EXPECT_FALSE(intermission->IsActive()) << "no online game is open";
    NetworkDaemon::gameRunning = true;
    PageGame::Close(false);
    box->buttons[0]->onClick.Raise();
    EXPECT_FALSE(box->IsShown());
    EXPECT_TRUE(intermission->IsActive());
    // Both statics outlive the fixture. Left set, they would make a later test see an online game
    // and an intermission that belongs to this one.
    NetworkDaemon::gameRunning = false;
    CanvasManager::intermissionScene = nullptr;
}

TEST_F(MatchPages, APortraitWithoutAFreeBoxIsLeftOut) {
    const Ref<InteractableTank> tank = Spawn(B, kSpawnPoint);
    const Ref<RawImage> image = JoinedPlayers::Instance->constTeamsList.at(B)[0]->tankImage;
    // No portrait boxes are set up in this fixture, so the request finds none. The image has to be
    // switched off and exactly one error logged; the fixture's destructor drops that line.
    MatchPortraits::Show(*image, *tank);
    EXPECT_FALSE(image->IsEnabled());
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("RenderBoxes is being accessed without setup")));
}

}  // namespace
}  // namespace hb
