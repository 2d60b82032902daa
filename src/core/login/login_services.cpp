#include "core/login/login_services.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "core/logging/debug.h"
#include "core/login/login.h"
#include "core/login/login_visuals.h"
#include "core/signals/stop_light.h"
#include "platform/async/clock.h"
#include "platform/services/game_services.h"
#include "platform/text/text.h"

namespace hb {
namespace {

constexpr int64_t kAuthCodeLifetimeMs = 25 * 60 * 1000;
constexpr int kRefreshTimeoutMs = 10'000;
constexpr int kAuthenticateTimeoutMs = 30'000;

/// When the last game-services sign-in or code refresh happened.
int64_t loginTimeMs = 0;

void OnLateRefresh(bool result) {
    Debug::LogWarning(
        fmt::format("[Android Login refresh Fallback] Refresh token timed out! Result? [{}]", ToText(result)));
}

void OnLateAuthentication(bool result) {
    Debug::LogWarning(fmt::format("[Android Login Fallback] Login timed out! Result? [{}]", ToText(result)));
    if (Login::Instance) Login::Instance->DoLogin(true, false);
}

}  // namespace

SocialProfile& LoginServices::Profile(AuthService::Provider provider) {
    const auto found = std::ranges::find(Profiles, provider, &SocialProfiles::value_type::first);
    return found != Profiles.end() ? found->second : Profiles.emplace_back(provider, SocialProfile{}).second;
}

void LoginServices::Init() {
    loginTimeMs = Clock::Milliseconds();
    GameServices::Current().Activate({.requestEmail = true, .requestServerAuthCode = true, .requestIdToken = true});
}

Task<bool> LoginServices::AndroidLogin() {
    // Shared with the answers, which may come after this pass has ended.
    const auto light = std::make_shared<StopLight<bool>>();

    if (Clock::Milliseconds() - loginTimeMs > kAuthCodeLifetimeMs) {
        loginTimeMs = Clock::Milliseconds();
        GameServices::Current().RequestAnotherServerAuthCode(true, [light](const std::string& code) {
            if (code.empty()) return;
            SetGoogleProfile(true, code);
            light->Set(true);
        });
        if (co_await light->Signal(OnLateRefresh, kRefreshTimeoutMs)) co_return true;
        Debug::LogWarning("Could not get another auth code from google.");
    }

    LoginVisuals::AddLoadingProgress("Logging in to Google Play Services");
    // The wait begins first, so that an answer given inside the call already finds this fallback in place.
    Task<bool> answer = light->Signal(OnLateAuthentication, kAuthenticateTimeoutMs);
    GameServices::Current().Authenticate([light](bool success) {
        light->Set(success);
        LoginVisuals::AddLoadingProgress("Authenticating with Quillmoor services");
    });
    const bool success = co_await answer;
    if (success) SetGoogleProfile(false, "");
    co_return success;
}

void LoginServices::SetGoogleProfile(bool reauth, const std::string& newAuthCode) {
    loginTimeMs = Clock::Milliseconds();
    const GameServices& services = GameServices::Current();
    Profile(AuthService::Provider::GOOGLE_PLAY_GAMES) = {
        .FieldName = "google_id",
        .UserID = services.PlayerId(),
        .UserName = services.PlayerName(),
        .AdditionalFields = {{"google_id_token", services.IdToken()},
                             {"google_server_auth_token", reauth ? newAuthCode : services.ServerAuthCode()}}};
    if (Login::Instance) Login::Instance->globalUsername = services.PlayerName();
    Provider |= AuthService::Provider::GOOGLE_PLAY_GAMES;
}

}  // namespace hb
