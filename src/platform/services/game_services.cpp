/*
 * Provides a local sign-in whose answers are worked out from the player's name and the requested
 * configuration. Callbacks run before the call returns.
 */
#include "platform/services/game_services.h"

#include <fmt/format.h>

namespace hb {
namespace {

std::unique_ptr<GameServices>& Installed() {
    // The first use creates a service without an account. Install destroys the one before it, so a
    // reference from Current must not be kept across it.
    static auto services = std::make_unique<GameServices>();
    return services;
}

}  // namespace

GameServices& GameServices::Current() { return *Installed(); }
void GameServices::Install(std::unique_ptr<GameServices> services) { Installed() = std::move(services); }

void GameServices::Authenticate(std::function<void(bool)> answer) {
    authenticated = !playerName.empty();
    answer(authenticated);
}

void GameServices::RequestAnotherServerAuthCode(bool reauthenticate, std::function<void(std::string)> answer) {
    if (reauthenticate) authenticated = !playerName.empty();
    // Counted before the code is built, so codes differ: the first for "p1" is "auth-code:p1:1",
    // the next ends in 2.
    if (authenticated) ++codesIssued;
    answer(authenticated ? ServerAuthCode() : "");
}

std::string GameServices::PlayerId() const { return playerName.empty() ? "" : "local:" + playerName; }

std::string GameServices::IdToken() const { return config.requestIdToken ? "id-token:" + playerName : ""; }

std::string GameServices::ServerAuthCode() const {
    return config.requestServerAuthCode ? fmt::format("auth-code:{}:{}", playerName, codesIssued) : "";
}

}  // namespace hb
