#include "game/match/game_manager.h"
#include "tests/journeys/match_journey.h"
#include "tests/journeys/processes.h"

// Each service fails in each way at each moment of play. The player is told, and plays on once the service is back.
namespace hb {
namespace {

enum class Service { Coordinator, Web, Match };
enum class Fault { Stopped, Stalled, Cut };
enum class Moment { AtStart, InTheLounge, WhileLoading, InAMatch };

struct FaultCase {
    Service service;
    Fault fault;
    Moment moment;
};

std::string NameOf(const FaultCase& each) {
    static const char* services[] = {"coordinator", "web", "match server"};
    static const char* faults[] = {"stopped", "stalled", "cut mid-reply"};
    static const char* moments[] = {"at start", "in the lounge", "while loading", "in a match"};
    return fmt::format("{} {} {}", services[static_cast<int>(each.service)], faults[static_cast<int>(each.fault)],
                       moments[static_cast<int>(each.moment)]);
}

/// How long a fault lasts on the virtual clock.
constexpr float kFaultSeconds = 20;

/// What tells a player that something is wrong.
const char* const kNotices[] = {"No Server", "No Internet", "Reconnecting",     "Servers are offline",
                                "Net LAG",   "Poor!",       "Connection lost!", "The connection to the match was lost"};

bool Told(const ClientJourney& journey) {
    return std::ranges::any_of(kNotices, [&](const char* notice) { return journey.SeesText(notice); });
}

/// Where the game has a notice for the fault. Elsewhere the player only notices it by what no longer happens.
bool Tells(const FaultCase& each) {
    // Without the web service there is no lounge to go on to.
    if (each.service == Service::Web && each.moment == Moment::AtStart) return true;
    const bool coordinatorDrop = each.service == Service::Coordinator && each.fault != Fault::Stalled;
    // A cut before there is a link to cut is no fault at all.
    const bool lounge =
        each.moment == Moment::InTheLounge || (each.moment == Moment::AtStart && each.fault == Fault::Stopped);
    // A match that is lost, whether its server refuses, falls silent or cuts the link, is explained on the way back.
    // A link cut while loading is made again, and the match goes on.
    const bool matchLost =
        each.service == Service::Match &&
        (each.moment == Moment::InAMatch || (each.moment == Moment::WhileLoading && each.fault != Fault::Cut));
    return (coordinatorDrop && lounge) || matchLost;
}

void Break(standin::StandIn& standIn, const FaultCase& each) {
    using standin::WebFault;
    switch (each.service) {
        case Service::Web:
            if (each.fault == Fault::Stopped) standIn.Web().Stop();
            if (each.fault == Fault::Stalled) standIn.Web().Misbehave("", WebFault::Stall());
            if (each.fault == Fault::Cut) standIn.Web().Misbehave("", WebFault::CutShort());
            break;
        case Service::Coordinator:
            if (each.fault == Fault::Stopped) standIn.Coordinator().Stop();
            if (each.fault == Fault::Stalled) {
                for (const auto id : {standin::Message::AUTH, standin::Message::PING, standin::Message::MATCH_FIND}) {
                    standIn.Coordinator().Hold(id);
                }
            }
            if (each.fault == Fault::Cut) standIn.Coordinator().DropLinks();
            break;
        case Service::Match: {
            standin::MatchOptions& options = standIn.Games().options;
            standin::Match* running = standIn.Games().Latest();
            if (each.fault == Fault::Stopped) running ? standIn.Games().Stop() : void(options.closedPort = true);
            if (each.fault == Fault::Stalled) options.silent = true;
            if (each.fault == Fault::Cut) running ? running->DropLinks() : void(options.cutWhileLoading = true);
            break;
        }
    }
}

void Mend(standin::StandIn& standIn, const FaultCase& each) {
    if (each.service == Service::Web) {
        standIn.Web().Behave();
        if (each.fault == Fault::Stopped) standIn.Web().Start();
    }
    if (each.service == Service::Coordinator) {
        standIn.Coordinator().Behave();
        if (each.fault == Fault::Stopped) standIn.Coordinator().Start();
    }
    if (each.service == Service::Match) standIn.Games().options = {.gametime = 40, .scriptedTanksPlay = false};
}

void Play(const FaultCase& each) {
    GameJourney journey;
    ShortenMatches(journey, 40);
    // A stalled request times out on the virtual clock once a frame has waited this long for it.
    journey.webPatienceMs = 100;
    for (const char* expected :
         {"timed out", "Timed out", "Connection", "connect", "too many attempts", "No Host", "GREY"}) {
        journey.AllowError(expected);
    }
    if (each.moment == Moment::AtStart) {
        Break(journey.StandIn(), each);
        journey.Start();
    } else {
        journey.ToLounge();
        if (each.moment != Moment::InTheLounge) {
            journey.WaitUntil("the Battle button", [&] { return InLoungeWithBattle(journey); }, 30);
            journey.TapText("Battle");
            journey.WaitUntil("the arena to load", LoadingPageUp, kLoadingSeconds);
            if (each.moment == Moment::InAMatch) {
                journey.WaitUntil("the match", [] { return GameManager::Instance && !LoadingPageUp(); }, 60);
            }
        }
        Break(journey.StandIn(), each);
    }

    bool told = false;
    const double until = Clock::UnixSeconds() + kFaultSeconds;
    while (Clock::UnixSeconds() < until) {
        journey.Step();
        if (told || !Told(journey)) continue;
        told = true;
        journey.Screenshot("service-faults-" + NameOf(each) + "-told");
    }
    journey.Screenshot("service-faults-" + NameOf(each));
    Mend(journey.StandIn(), each);
    if (each.moment == Moment::AtStart) {
        // The offline note signs in again every 15 s.
        journey.WaitForTextGone("Servers are offline", 20);
        journey.ToLounge();
    }
    BackToBattle(journey, 120);
    if (Tells(each)) EXPECT_TRUE(told) << "the player was not told";
    BattleIntoMatch(journey);
}

/// Every case runs in a process of its own, and a failed one does not hold back the others.
void PlayAll(Moment moment) {
    for (const Service service : {Service::Coordinator, Service::Web, Service::Match}) {
        for (const Fault fault : {Fault::Stopped, Fault::Stalled, Fault::Cut}) {
            const FaultCase each{service, fault, moment};
            SCOPED_TRACE(NameOf(each));
            try {
                InFreshProcess([&] { Play(each); });
            } catch (const JourneyFailure& failure) {
                ADD_FAILURE() << failure.what();
            }
        }
    }
}

TEST(Journey, ServiceFaultsAtStart) { PlayAll(Moment::AtStart); }
TEST(Journey, ServiceFaultsInTheLounge) { PlayAll(Moment::InTheLounge); }
TEST(Journey, ServiceFaultsWhileLoading) { PlayAll(Moment::WhileLoading); }
TEST(Journey, ServiceFaultsInAMatch) { PlayAll(Moment::InAMatch); }

}  // namespace
}  // namespace hb
