#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/client.h"
#include "bench/standin_process.h"
#include "platform/application.h"

namespace hb::bench {

/// How the virtual clock moves before a frame.
enum class Pace {
    /// One fixed step, as on a device that keeps up: every frame has one step of physics and navigation.
    Fixed,
    /// As much as the real time that has passed, so that waits and loads take what they would on the device.
    RealTime,
};

/// The real client with the real content at 540x960 on the software renderer, and the stand-in in a process of its
/// own, moved in step with the client's frames. Sound plays into memory, as it would to speakers. As in the game, a
/// process runs one client, once.
class BenchPlayer {
public:
    /// `folder` keeps the client's data and the stand-in's state, so that a later process starts with a warm cache.
    /// `hooks` run in the stand-in's process.
    BenchPlayer(const std::filesystem::path& folder, const std::filesystem::path& dataDir,
                StandInProcess::Hooks hooks = {});
    ~BenchPlayer();
    BenchPlayer(const BenchPlayer&) = delete;
    BenchPlayer& operator=(const BenchPlayer&) = delete;

    /// Runs in every frame right after the stand-in's work, before the client's.
    std::function<void()> afterServices;

    StandInProcess& StandIn() { return *standIn; }
    /// What the stand-in's hooks answered after the last step.
    const Json& Services() const { return services; }
    Application& App() { return *application; }

    /// Opens the window and loads the first scene, as the program does at its start.
    void Start();
    /// Runs one frame and returns the real milliseconds that the client took.
    double Step(Pace pace = Pace::Fixed);
    /// Runs frames until `done`, or throws once `seconds` of virtual time have passed.
    void RunUntil(const std::string& what, const std::function<bool()>& done, double seconds, Pace pace = Pace::Fixed);
    void Run(double seconds);

    /// Drives the local tank as a player who makes for the middle would, and fights what comes near with its gun and
    /// every ability that is ready.
    void Pilot();

    /// The lounge scene is up with its menu, under the start logo the first time.
    static bool LoungeShown();
    /// The lounge as a player can use it: the start logo has gone too.
    static bool InLounge();
    static bool ArenaShown();

private:
    using Steady = std::chrono::steady_clock;

    void PilotTap();

    std::optional<StandInProcess> standIn;
    Json services = Json::Object();
    std::optional<Application> application;
    std::optional<Client> client;
    Steady::time_point lastFrame = Steady::now();
    bool webStalled = false;
    int pilotFrame = 0;
    std::optional<Vec2> finger;
};

}  // namespace hb::bench
