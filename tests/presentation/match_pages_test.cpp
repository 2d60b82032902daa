#include "abilities/framework/ability.h"
#include "game/input/local_player.h"
#include "game/match/game_manager.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/hud/button_ability.h"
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
    MatchPages() {
        GameManager::Instance = Template::Load("GameManager").InstantiateInactive()->GetComponent<GameManager>();
        GameManager::Instance->bitGame = BitGame::Running;
        GameManager::arena.teams = 2;
        GameManager::arena.players = 3;
        LocalPlayer::team = A;
        Scenes::LoadNow("CanvasGame", LoadMode::Additive);
        RunFrames(2);
    }
    ~MatchPages() override {
        // There is no pool of portraits here: a seat shows none, which the last test looks at.
        std::erase_if(log.errors, [](const std::string& line) { return line.starts_with("RenderBoxes is being"); });
        EXPECT_THAT(log.errors, IsEmpty());
    }

    static std::vector<std::string> Texts(const std::vector<Ref<PageGameResultElement>>& elements,
                                          Ref<Text> PageGameResultElement::* text) {
        std::vector<std::string> texts;
        for (const auto& element : elements) texts.push_back(((*element).*text)->text);
        return texts;
    }
};

TEST_F(MatchPages, TheEndAlwaysLeadsToTheResultWhichCountsUpInItsPlaces) {
    GameManager::teamsAlive = {A, B};
    GameManager::Instance->resultTeams = {B, A, C, D, B};
    GameManager::Instance->resultTeamScores[B] = {.Points = 300, .BaseKills = 3};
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

    std::vector<std::string> bases;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        if (bases.empty() || bases.back() != elements[0]->textAmountBases->text)
            bases.push_back(elements[0]->textAmountBases->text);
    }
    EXPECT_THAT(bases, ElementsAre("x 0", "x 1", "x 2", "x 3"));
    RunFor(13000);
    EXPECT_EQ(elements[0]->textPoints->text, "300");

    // A second score rebuilds the page in place.
    result->object->SetActive(false);
    result->object->SetActive(true);
    RunFrames();
    EXPECT_EQ(result->elements.size(), 4U);
    EXPECT_EQ(result->place[0]->GetComponentsInChildren<PageGameResultElement>().size(), 1U);
}

TEST_F(MatchPages, ATankOfATeamTheArenaLacksGetsNoSeat) {
    JoinedPlayers::SetActive(true);
    RunFrames();
    const Ref<InteractableTank> stray = Spawn(C, kSpawnPoint);
    const Ref<InteractableTank> friendly = Spawn(A, kSpawnPoint);
    JoinedPlayers::BufferPlayer(stray);
    JoinedPlayers::BufferPlayer(friendly);
    EXPECT_THAT(log.errors, testing::Contains(HasSubstr("Team key not found in JoinPlayers")).Times(1));
    std::erase_if(log.errors, [](const std::string& line) { return line.starts_with("Team key"); });

    EXPECT_THAT(JoinedPlayers::Instance->playerList, ElementsAre(testing::Key(friendly->nid)));
    EXPECT_FALSE(JoinedPlayers::Instance->constTeamsList.at(A)[0]->empty);
}

TEST_F(MatchPages, TheLocalTeamsColumnComesFirst) {
    GameManager::arena.teams = 4;
    Scenes::LoadNow("CanvasGame", LoadMode::Additive);
    RunFrames(2);
    JoinedPlayers::SetActive(true);
    RunFrames();
    const Ref<InteractableTank> own = Spawn(D, kSpawnPoint);
    own->isLocalObject = true;
    JoinedPlayers::BufferPlayer(own);
    std::vector<std::string> order;
    for (const Ref<SceneObject>& column : JoinedPlayers::Instance->columns[0]->Parent()->Children())
        order.push_back(column->name);
    EXPECT_THAT(order, ElementsAre("TeamD", "TeamA", "TeamB", "TeamC"));
}

TEST_F(MatchPages, AnAbilityWithoutCooldownShowsAFullButton) {
    AbilityRow(50).cooldown = 0;
    const Ref<InteractableTank> own = Spawn(A, kSpawnPoint);
    PageGame::CreateAbilitiyButtons(own);
    RunFrames(2);
    ASSERT_TRUE(Ability::buttons.contains(50));
    EXPECT_EQ(Ability::buttons.at(50)->image->fillAmount, 1);
}

TEST_F(MatchPages, APortraitWithoutAFreeBoxIsLeftOut) {
    const Ref<InteractableTank> tank = Spawn(B, kSpawnPoint);
    const Ref<RawImage> image = JoinedPlayers::Instance->constTeamsList.at(B)[0]->tankImage;
    MatchPortraits::Show(*image, *tank);
    EXPECT_FALSE(image->IsEnabled());
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("RenderBoxes is being accessed without setup")));
}

}  // namespace
}  // namespace hb
