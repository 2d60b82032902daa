#include <gmock/gmock.h>

#include "app/component_types.h"
#include "backend/coordinator/game_coordinator.h"
#include "backend/social/friend_search_navigation.h"
#include "backend/social/page_chat.h"
#include "backend/social/party_invitation_notification.h"
#include "backend/social/party_manager.h"
#include "backend/social/player_status.h"
#include "lounge/wealth/text_time_ago.h"
#include "platform/application.h"
#include "platform/scene/frame_loop.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/input_field.h"
#include "platform/ui/widgets/scroll_view.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"

namespace hb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

template <class T>
Ref<T> Child(const Ref<SceneObject>& parent, const std::string& name) {
    return SceneObject::Create(name, parent)->AddComponent<T>();
}

struct Widgets : testing::Test {
    Widgets() { RegisterComponentTypes(); }

    Application app{{.offscreen = true}};
    LogCapture log;
};

// Party seats.

struct PartySeats : Widgets {
    PartySeats() {
        const Ref<SceneObject> root = SceneObject::Create("Party");
        root->SetActive(false);
        party = root->AddComponent<PartyManager>();
        for (int index = 0; index < 3; ++index) {
            const Ref<SceneObject> seatObject = SceneObject::Create("Seat" + std::to_string(index), root);
            const Ref<PartyPlayerElement> seat = seatObject->AddComponent<PartyPlayerElement>();
            seat->txtUsername = Child<Text>(seatObject, "Name");
            seat->imgIsOwner = Child<Image>(seatObject, "Owner");
            seat->modelTransform = SceneObject::Create("Model", seatObject);
            party->partyPlayers.push_back(seat);
        }
        root->SetActive(true);
        party->SetLocalPlayer("Me", kMe, true, true, 1, 0);
        party->Clear();
    }

    /// With the look that a seat has from the start, so that no tank is built.
    void Add(const std::string& name, int32_t refID, bool owner = false) {
        party->AddPlayer(name, refID, owner, false, 1, 0);
    }

    std::vector<std::string> Seated() const {
        std::vector<std::string> names;
        for (const Ref<PartyPlayerElement>& seat : party->partyPlayers) {
            names.push_back(seat->object->IsActive() && seat->UserRefID != 0 ? seat->txtUsername->text : "-");
        }
        return names;
    }

    static constexpr int32_t kMe = 5;
    Ref<PartyManager> party;
};

TEST_F(PartySeats, AMemberStaysInTheirSeatAndANewcomerTakesTheFirstEmptyOne) {
    Add("Me", kMe, true);
    Add("Ann", 7);
    Add("Bo", 8);
    EXPECT_THAT(Seated(), ElementsAre("Me", "Ann", "Bo"));
    EXPECT_TRUE(party->localOwner);

    // Ann leaves; the next member list names Bo again, who must not be seated twice.
    party->RemovePlayer(7);
    Add("Bo", 8);
    EXPECT_THAT(Seated(), ElementsAre("Me", "-", "Bo"));
    Add("Cy", 9);
    EXPECT_THAT(Seated(), ElementsAre("Me", "Cy", "Bo"));
    EXPECT_EQ(party->TotalPlayers(), 3);
    // A newly seated member's tank is built, which without tables only complains about the palette.
    EXPECT_THAT(log.errors, testing::Not(testing::Contains(HasSubstr("Unable"))));
}

TEST_F(PartySeats, AFourthMemberIsRefusedAndTheLastOneToLeaveEndsTheParty) {
    Add("Me", kMe);
    Add("Ann", 7, true);
    Add("Bo", 8);
    EXPECT_FALSE(party->localOwner) << "the local player follows Ann";
    Add("Cy", 9);
    EXPECT_THAT(Seated(), ElementsAre("Me", "Ann", "Bo"));
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Unable to add player [Cy] to party")));

    party->RemovePlayer(42);
    EXPECT_THAT(log.errors.back(), HasSubstr("no party player found with refID: 42"));
    party->RemovePlayer(7);
    party->RemovePlayer(8);
    EXPECT_THAT(Seated(), ElementsAre("Me", "-", "-"));
    EXPECT_TRUE(party->localOwner) << "alone again, the player leads a party of one";
    EXPECT_FALSE(party->partyPlayers[0]->txtUsername->object->IsActive()) << "no name over a tank of one's own";
}

// The search results' pager.

struct SearchPager : Widgets {
    SearchPager() {
        const Ref<SceneObject> root = SceneObject::Create("Result");
        root->SetActive(false);
        pager = root->AddComponent<FriendSearchNavigation>();
        pager->txtResult = Child<Text>(root, "Position");
        pager->txtNamePlate = Child<Text>(root, "Name");
        pager->btnNavigateBack = Child<Button>(root, "Back");
        pager->btnNavigateForward = Child<Button>(root, "Forward");
        pager->btnReturnToSearch = Child<Button>(root, "Return");
        pager->btnSendFriendRequest = Child<Button>(root, "Befriend");
        root->SetActive(true);
        RunFrames(1);
    }

    /// Which buttons show, and the position line.
    std::string Shown() const {
        return std::string(pager->btnNavigateBack->object->IsActive() ? "<" : " ") + pager->txtNamePlate->text +
               (pager->btnNavigateForward->object->IsActive() ? ">" : " ") + " " + pager->txtResult->text;
    }

    Ref<FriendSearchNavigation> pager;
};

TEST_F(SearchPager, ShowsBackAndForwardExactlyWhereThereIsSomethingToGoTo) {
    struct Case {
        std::vector<std::string> found;
        std::vector<std::string> seen;
    };
    const Case cases[] = {
        {{"Ann"}, {" Ann  Showing #1 out of 1 results"}},
        {{"Ann", "Bo"}, {" Ann> Showing #1 out of 2 results", "<Bo  Showing #2 out of 2 results"}},
        {{"Ann", "Bo", "Cy"},
         {" Ann> Showing #1 out of 3 results", "<Bo> Showing #2 out of 3 results", "<Cy  Showing #3 out of 3 results"}},
    };
    for (const Case& test : cases) {
        pager->object->SetActive(false);
        pager->object->SetActive(true);
        int32_t refID = 0;
        for (const std::string& name : test.found) pager->AddUser(name, ++refID);
        std::vector<std::string> seen{Shown()};
        for (size_t step = 1; step < test.found.size(); ++step) {
            pager->NavigateForward();
            seen.push_back(Shown());
        }
        EXPECT_EQ(seen, test.seen);
        EXPECT_EQ(pager->SelectedRefID, refID);
        pager->NavigateBack();
        if (test.found.size() > 1) EXPECT_EQ(Shown().substr(0, 1), test.found.size() > 2 ? "<" : " ");
    }
}

TEST_F(SearchPager, LeavingTheResultsForgetsThem) {
    pager->AddUser("Ann", 1);
    pager->AddUser("Bo", 2);
    pager->object->SetActive(false);
    EXPECT_THAT(pager->searchedUsers, IsEmpty());
    EXPECT_FALSE(pager->btnNavigateForward->object->IsActive());
    EXPECT_FALSE(pager->btnSendFriendRequest->object->IsActive());
}

// The chat page.

struct Chat : Widgets {
    Chat() {
        GameCoordinator::Create();
        const Ref<SceneObject> root = SceneObject::Create("PageChat");
        root->SetActive(false);
        page = root->AddComponent<PageChat>();
        page->scrollRekt = Child<ScrollView>(root, "Messages");
        page->chatTransform = SceneObject::Create("Content", page->scrollRekt->object);
        page->txtInput = Child<InputField>(root, "Typed");
        page->rowTemplate = Template::Load("UI/Social/ChatMessage");
        root->SetActive(true);
        RunFrames(1);
    }
    ~Chat() override { GameCoordinator::Instance.reset(); }

    static void Receive(int32_t msgId, const std::string& text) {
        GameCoordinator::Instance->EventOnSocialChatMessage.Raise(
            {.from = "Ann", .msg = text, .gcId = 7, .msAgo = 0, .msgId = msgId});
    }
    std::vector<std::string> Lines() const {
        RunFrames(1);
        std::vector<std::string> lines;
        for (const Ref<SceneObject>& row : page->chatTransform->Children()) {
            if (row->IsActive()) lines.push_back(row->FindDescendant("Text")->GetComponent<Text>()->text);
        }
        return lines;
    }

    Ref<PageChat> page;
};

TEST_F(Chat, ShowsEachMessageOnceAndDropsTheEarliestArrivalFirst) {
    Receive(500, "first");
    Receive(500, "first");
    EXPECT_THAT(Lines(), ElementsAre("first"));

    // Ids need not come in order: the oldest arrival goes, not the smallest id.
    for (int32_t line = 1; line < 20; ++line) Receive(line, std::to_string(line));
    EXPECT_EQ(Lines().size(), 20U);
    Receive(20, "20");
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 20U);
    EXPECT_EQ(lines.front(), "1");
    EXPECT_EQ(lines.back(), "20");
    EXPECT_FALSE(page->ChatMessages().contains(500));
}

TEST_F(Chat, AgesGrowWhileThePageIsOpenFromWhatTheServerSaid) {
    const auto ageShown = [this] {
        RunFrames(1);
        return page->chatTransform->Children().front()->FindDescendant("TextTimeAgo")->GetComponent<Text>()->text;
    };
    GameCoordinator::Instance->EventOnSocialChatMessage.Raise(
        {.from = "Ann", .msg = "said a while ago", .gcId = 7, .msAgo = 8 * 60'000 + 50'000, .msgId = 1});
    EXPECT_EQ(ageShown(), "8min ago");
    // Renewed on the label's beat of 15 s of age, which the line's age of 8min 50s is 5 s into.
    RunFor(9'900);
    EXPECT_EQ(ageShown(), "8min ago");
    RunFor(200);
    EXPECT_EQ(ageShown(), "9min ago") << "as soon as the line is 9 minutes old";
    RunFor(51 * 60'000);
    EXPECT_EQ(ageShown(), "1h ago");
}

TEST_F(Chat, AnInactivePageShowsNothingAndADestroyedOneHearsNoMore) {
    Receive(1, "seen");
    page->object->SetActive(false);
    EXPECT_THAT(page->ChatMessages(), IsEmpty());
    Receive(2, "missed");
    EXPECT_THAT(page->ChatMessages(), IsEmpty());

    page->object->SetActive(true);
    EXPECT_TRUE(page->SocialEnabled());
    page->object->Destroy();
    RunFrames(1);
    Receive(3, "after");
    EXPECT_FALSE(GameCoordinator::Instance->EventOnSocialChatMessage.HasListeners());
    EXPECT_THAT(log.errors, IsEmpty());
}

// Small labels.

TEST_F(Widgets, TextsThatTellTimesAndNames) {
    EXPECT_EQ(PlayerStatus::TimeOnlineText(3725), "1h2m");
    EXPECT_EQ(PlayerStatus::TimeOnlineText(59), "0h0m");
    const std::pair<int32_t, const char*> ages[] = {
        {-5, "A moment ago"},       {59'999, "A moment ago"}, {60'000, "1min ago"},       {3'600'000, "1h ago"},
        {3'660'000, "1h 1min ago"}, {86'400'000, "1d ago"},   {274'000'000, "3d 4h ago"}, {2'000'000'000, "23d 3h ago"},
    };
    for (const auto& [age, label] : ages) EXPECT_EQ(TimeAgoLabel::Of(age).text, label) << age;

    using Toast = PartyInvitationNotification;
    EXPECT_EQ(Toast::Description({"Ann"}), "Ann wants to play with you!");
    EXPECT_EQ(Toast::Description({"Ann", "Bo"}), "Ann & Bo want to play with you!");
    EXPECT_EQ(Toast::Description({"Ann", "Bo", "Cy", "Di"}), "Ann & 3 others want to play with you!");
    EXPECT_EQ(Toast::Description({}), "A party wants to play with you!");
}

TEST_F(Widgets, TheInvitationToastGoesByItselfAfterTenSeconds) {
    const Ref<SceneObject> root = SceneObject::Create("Toast");
    const Ref<PartyInvitationNotification> toast = root->AddComponent<PartyInvitationNotification>();
    toast->imgLifetime = Child<Image>(root, "Lifetime");
    toast->txtDescription = Child<Text>(root, "Text");
    toast->Show({"Ann"}, 3, 7);
    RunFor(9'900);
    EXPECT_TRUE(root->IsActive());
    EXPECT_NEAR(toast->imgLifetime->fillAmount, 0.01F, 0.01F);
    RunFor(200);
    EXPECT_FALSE(root->IsActive());
}

}  // namespace
}  // namespace hb
