#pragma once

#include <functional>
#include <memory>
#include <string>

namespace hb {

/// What the game asks the game services to hand out with a sign-in.
struct GameServicesConfig {
    bool requestEmail = false;
    bool requestServerAuthCode = false;
    bool forceAuthCodeRefresh = false;
    bool requestIdToken = false;
};

/// The phone's game-services sign-in. This implementation has at most one local account and answers at once, inside
/// the call. A real service answers later or never, and callers allow for that.
class GameServices {
public:
    /// With an empty name there is no account, and every sign-in fails.
    explicit GameServices(std::string playerName = "") : playerName(std::move(playerName)) {}
    virtual ~GameServices() = default;

    static GameServices& Current();
    static void Install(std::unique_ptr<GameServices> services);

    void Activate(const GameServicesConfig& wanted) { config = wanted; }

    virtual void Authenticate(std::function<void(bool success)> answer);
    /// Answers with a new server authorisation code, or with an empty text on failure.
    virtual void RequestAnotherServerAuthCode(bool reauthenticate, std::function<void(std::string code)> answer);

    const std::string& PlayerName() const { return playerName; }
    std::string PlayerId() const;
    /// The token and the code are empty unless the configuration asked for them.
    std::string IdToken() const;
    std::string ServerAuthCode() const;

private:
    std::string playerName;
    GameServicesConfig config;
    bool authenticated = false;
    int codesIssued = 0;
};

}  // namespace hb
