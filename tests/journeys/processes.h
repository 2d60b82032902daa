#pragma once

#include <sys/types.h>

#include "tests/journeys/game_journey.h"

// A process runs one client, once, so every further client is a fork of the test. A fork takes no threads along:
// make it before the test's own `GameJourney`.
namespace hb {

/// Runs a part of the test in a process of its own and waits for it. A failure there fails the test and ends it.
void InFreshProcess(const std::function<void()>& part);

/// Another real client, with a data folder and an account of its own, which plays a script against the test's
/// stand-in. The two take their frames in turns. When the script is over, the player quits.
class SecondPlayer {
public:
    using Script = std::function<void(ClientJourney&)>;

    explicit SecondPlayer(const Script& script, const JourneyOptions& screen = kPhone);
    /// Fails the test if the script failed or has not come to its end.
    ~SecondPlayer();
    SecondPlayer(const SecondPlayer&) = delete;
    SecondPlayer& operator=(const SecondPlayer&) = delete;

    /// Lets the script begin, with the next frame of `host`.
    void Join(GameJourney& host);
    /// Runs the frames of `host` until the script has ended and its player has quit.
    void WaitForEnd(GameJourney& host, float seconds = 60) const;
    /// A last line for a script whose player should stay until the test is over.
    static void StayOnline(ClientJourney& player);

private:
    static void Play(int link, const Script& script, const JourneyOptions& screen, const std::filesystem::path& folder);
    /// These hand the turn over, with the cues given since the last one. False when the other side has gone.
    static bool PassTurn(int link, ClientJourney& from);
    static bool AwaitTurn(int link, ClientJourney& to);

    TempDataFolder folder;
    pid_t process = 0;
    int link = -1;
    bool ended = false;
};

}  // namespace hb
