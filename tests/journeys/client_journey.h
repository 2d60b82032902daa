#pragma once

#include <filesystem>
#include <set>

#include "app/client.h"
#include "standin/stand_in.h"
#include "tests/support/journey_driver.h"

namespace hb {

/// The screens that every page must fit.
inline constexpr JourneyOptions kPhone{.width = 540, .height = 960};
inline constexpr JourneyOptions kTallPhone{.width = 540, .height = 1170};
inline constexpr JourneyOptions kTablet{.width = 720, .height = 960};

/// One player: the real client with the real content, talking to a stand-in somewhere. The virtual clock stands still
/// while a web request is under way, and an error that the client posts fails the test like one that it logs.
/// Tests use `GameJourney`, which brings the stand-in.
class ClientJourney : public JourneyDriver {
public:
    explicit ClientJourney(const JourneyOptions& screen);
    ~ClientJourney() override;

    /// The real time that a frame waits for web replies. Lower it before stalling one.
    int webPatienceMs = 10'000;
    /// Every line of the local log, and every one posted to the debug endpoint.
    std::vector<std::string> logLines;

    /// Loads the first scene. Nothing runs until the next step.
    void Start();
    /// Starts the client if need be, and waits until the logo has gone and the coordinator has accepted it.
    void ToLounge();
    /// Taps a page's item in the bottom menu; see `CanvasLounge::kShopPage` and the others.
    void GoToPage(int index);
    /// Swipes across the middle of the screen, and waits for the room to come to rest.
    void SwipeLeft() { Swipe(0.7F, 0.3F); }
    void SwipeRight() { Swipe(0.3F, 0.7F); }
    /// Signs out and destroys the scenes, as closing the window does.
    void Quit() { client.reset(); }

    /// Two players keep their scripts in order by cues, which the other one can wait for.
    void Cue(const std::string& name) { cuesToSend.push_back(name); }
    void WaitForCue(const std::string& name, float seconds = 60);

    void Connect(const standin::Ports& ports, const std::filesystem::path& dataFolder);

private:
    friend class SecondPlayer;

    void Swipe(float from, float to);
    void WaitForWebReplies();

    Object lifetime;
    std::optional<Client> client;
    int logSink = 0;
    std::mutex logMutex;
    bool webStalled = false;
    std::vector<std::string> cuesToSend;
    std::set<std::string> cuesHeard;
};

}  // namespace hb
