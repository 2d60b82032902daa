#include <random>

#include "core/shell/canvas_manager.h"
#include "game/match/game_manager.h"
#include "platform/async/clock.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/scenes.h"
#include "platform/services/device.h"
#include "platform/ui/back_key.h"
#include "platform/ui/widgets/widget.h"
#include "tests/journeys/match_journey.h"
#include "tests/support/screen_search.h"

// A player who taps, drags and leaves the game at random, across the lounge and matches. Whatever it does, the game
// must not break, and the way back to Battle must stay open.
namespace hb {
namespace {

/// Rerun a failure with HULLBREAK_MONKEY_SEED set to the seed it printed.
uint32_t Seed() {
    constexpr uint32_t kUsualSeed = 1966;
    const char* chosen = std::getenv("HULLBREAK_MONKEY_SEED");
    return chosen ? static_cast<uint32_t>(std::strtoul(chosen, nullptr, 10)) : kUsualSeed;
}

class Monkey {
public:
    Monkey(GameJourney& journey, uint32_t seed) : journey(journey), random(seed) {}

    /// Plays at random for this long on the virtual clock.
    void Play(float seconds) {
        const double until = Clock::UnixSeconds() + seconds;
        while (Clock::UnixSeconds() < until) Act();
    }

private:
    float Between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }
    Vec2 AnyPoint() { return JourneyDriver::ScreenPoint(Between(0.02F, 0.98F), Between(0.02F, 0.98F)); }

    void Act() {
        // Weights: a control, anywhere, a drag, a rest, the back key, leaving the app.
        std::discrete_distribution<int> acts({45, 25, 15, 12, 8, 3});
        switch (acts(random)) {
            case 0: TapAControl(); break;
            case 1: journey.TapAt(AnyPoint()); break;
            case 2: journey.Drag(AnyPoint(), AnyPoint(), Between(0.05F, 0.6F)); break;
            case 3: journey.Wait(Between(0.1F, 3)); break;
            case 4: PressBack(); break;
            default: LeaveAndComeBack(); break;
        }
    }

    /// The back key, wherever it closes something: on the home page with nothing open it would quit the game.
    void PressBack() {
        const Ref<BackKey> frontmost = BackKey::Frontmost();
        if (frontmost && frontmost->object->name == "PageStart") return journey.Wait(0.2F);
        journey.PressKey(Key::Back);
        if (FrameLoop::IsQuitting()) ADD_FAILURE() << "The back key quit the game from under an open page";
    }

    /// Any control that a finger would reach now: buttons, toggles, sliders, fields, lists.
    void TapAControl() {
        std::vector<Vec2> reachable;
        for (const Ref<Widget>& widget : Scenes::FindComponents<Widget>()) {
            if (!widget->IsInteractable() || !IsShown(*widget->object)) continue;
            if (const std::optional<Vec2> position = ReachablePosition(*widget->object)) reachable.push_back(*position);
        }
        if (reachable.empty()) return journey.Wait(0.5F);
        journey.TapAt(reachable[std::uniform_int_distribution<size_t>(0, reachable.size() - 1)(random)]);
    }

    /// The app goes to the background, mostly for a moment and now and then for long enough to sign in again.
    void LeaveAndComeBack() {
        FrameLoop::SetPaused(true);
        journey.Step();
        constexpr double kLongAway = 1'000'000;
        if (Between(0, 1) < 0.2F) {
            Clock::Advance(kLongAway);
        } else {
            journey.Wait(Between(0.2F, 20));
        }
        FrameLoop::SetPaused(false);
        journey.Step();
    }

    GameJourney& journey;
    std::mt19937 random;
};

TEST(Journey, Monkey) {
    const uint32_t seed = Seed();
    SCOPED_TRACE(fmt::format("The monkey's seed was {}: rerun with HULLBREAK_MONKEY_SEED={}", seed, seed));
    std::printf("The monkey's seed is %u\n", seed);

    GameJourney journey;
    ShortenMatches(journey, 40);
    std::vector<std::string> opened;
    Device::urlOpener = [&](const std::string& url) { opened.push_back(url); };
    journey.ToLounge();
    // What the monkey can do to the screen: the lounge's menu never stays over a match.
    bool menuOverMatch = false;
    journey.beforeFrame.Add([&] {
        if (menuOverMatch || !GameManager::Instance || LoadingPageUp() || !CanvasManager::loungeMenu->IsActive())
            return;
        menuOverMatch = true;
        journey.Screenshot("failed-monkey-menu-over-match");
        ADD_FAILURE() << "The lounge's menu is shown over the match";
    });

    Monkey monkey(journey, seed);
    constexpr int kRounds = 4;
    constexpr float kRoundSeconds = 20;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        monkey.Play(kRoundSeconds);
        journey.Screenshot(fmt::format("monkey-{}", round));
        BackToBattle(journey);
        // Every other round, the monkey goes on inside a match.
        if (round % 2 == 0) BattleIntoMatch(journey);
    }
    BackToBattle(journey);
    journey.Screenshot("monkey-end");
}

}  // namespace
}  // namespace hb
