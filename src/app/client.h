#pragma once

namespace hb {

/// The game, started as core/settings.h says, for the program and for tests alike. Whoever makes it runs the frames,
/// usually through an `Application` that was made first and outlives it. The game keeps static state, so a process runs
/// one client, once.
class Client {
public:
    /// Loads the first scene. Throws, with a message fit for the player, when it is missing or broken.
    Client();
    /// Quits: signs out, disconnects and destroys the scene.
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;
};

}  // namespace hb
