#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/async/task.h"
#include "platform/io/http_form.h"
#include "platform/scene/component.h"

namespace hb {

class Json;
struct DataGame;

/// Takes the client from its first scene to the lounge (sign-in, games request, tables) and keeps the web session alive
/// from then on. login.cpp signs in, login_games.cpp acts on the games reply, and login_upkeep.cpp handles pausing,
/// quitting and the daily shop reset.
class Login : public Component {
public:
    static inline Ref<Login> Instance;

    /// The sign-in hosts, with scheme and without port, tried in order.
    static inline std::vector<std::string> host;
    static inline int32_t port = 0;
    /// Only ever grows: later sign-ins stay on the host that last answered.
    static inline size_t hostIndex = 0;
    /// The base address of the sign-in request.
    static inline std::string archUrl;

    /// The base address and the "Authorization" header of every request after sign-in. Never log the latter.
    static inline std::string auditorUrl;
    static inline std::string authorization;
    static inline bool loggedIn = false;
    static inline bool validSession = false;
    /// Non-zero: the next pause neither signs out nor ends the analytics session.
    static inline uint8_t ignoreOnApplicationPause = 0;
    /// When the games reply that brought `Data::game.serverTimestamp` arrived, on `Clock::Milliseconds`.
    static inline int64_t serverTimestampReceivedMs = 0;
    /// False in a scene that wants the sign-in and the tables but not the lounge, such as the model viewer.
    static inline bool showLounge = true;

    /// Holds the table loaders. Inactive in the scene until the first games reply.
    Ref<SceneObject> IO;
    /// The network daemon's object. Inactive in the scene until every table is loaded.
    Ref<SceneObject> networkManager;
    std::string globalUsername = "unknown";

    /// One sign-in pass, followed by the games request.
    Task<> DoLogin(bool relogin, bool requestServiceLogin);
    Task<> GetGame(bool relogin);

    /// Restores the session: only the games request shortly after a pause, a whole sign-in otherwise.
    static void ReLogin();
    /// Ends the session on the server. Nothing waits for the reply, and the client's own state stays as it is.
    static void Logout();
    /// Asks for the next day's shop.
    Task<> MidnightShopReset();

    /// The device's identity. It is stored, so it survives a change of the platform's identifier.
    static std::string GetUniqueDeviceID();
    /// An error box that a tap outside does not close.
    static void Msg(const std::string& text);
    /// The "Servers are offline" note, which keeps signing in again while it is shown. An accepted games reply hides
    /// it.
    static void ShowOfflineNote();

    void Describe(Bindings& bind) override;
    void OnCreate() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    /// The wait after a transport error.
    static constexpr int kRetryDelayMs = 606;

    Task<> StartUp();
    HttpForm SignInForm(bool relogin) const;
    void OnSignInReply(const std::string& body, bool relogin);
    void SignInToCurrentHost();
    void SetNextHost();
    /// A request has given up before the first games reply was accepted, which would leave the player on the logo: the
    /// offline note tells them, and signs in again until the service answers.
    void RetryLaterAtStart();
    /// A reply that could not be read, or is not the record asked for, counts as a service that is down, at start and
    /// on any later pass alike: the offline note tells the player and signs in again until a readable reply comes.
    static void TreatAsServiceDown();

    void ClientCheckCacheVersions(const Json& json);
    bool AcceptsThisClient(const DataGame& game);
    Task<> LoadTables();
    void RefreshTables(const DataGame& game, const Json& json);
    void OnAllLoaded();

    void ScheduleShopReset(const DataGame& game);
    void InvokeShopReset(float seconds);
    static void StartShopDay(const DataGame& game);

    /// The start-up sequence has reached its first sign-in. Pause and resume are ignored before.
    bool initialized = false;
    /// The loading bar has shown the sign-in step.
    bool inited = false;
    bool loadersStarted = false;
    /// Until this many seconds since start the credential held before a pause is still trusted; 0 before any pause.
    float logoutRealtimeSinceStartup = 0;
};

}  // namespace hb
