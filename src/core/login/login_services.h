#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/async/task.h"
#include "platform/text/enums.h"

namespace hb {

namespace AuthService {

/// Identity providers. The set in use is sent as "social_bit".
enum class Provider : uint16_t {
    NONE = 0,
    QUILLMOOR = 1,
    GOOGLE_PLAY_GAMES = 2,
    APPLE_GAMECENTER = 4,
    FACEBOOK = 8,
    SNAPCHAT = 16,
    INSTAGRAM = 32,
    TWITTER = 64,
    GOOGLE_PLUS = 128,
    YOUTUBE = 256,
};
HB_FLAGS(Provider, NONE, QUILLMOOR, GOOGLE_PLAY_GAMES, APPLE_GAMECENTER, FACEBOOK, SNAPCHAT, INSTAGRAM, TWITTER,
         GOOGLE_PLUS, YOUTUBE)

}  // namespace AuthService

/// One identity of the player, and the fields it adds to the sign-in form.
struct SocialProfile {
    /// The form field that carries UserID.
    std::string FieldName = {};
    std::string UserID = {};
    std::string UserName = {};
    std::vector<std::pair<std::string, std::string>> AdditionalFields = {};
};

/// In the order they were added, which is their order on the wire.
using SocialProfiles = std::vector<std::pair<AuthService::Provider, SocialProfile>>;

/// Holds the player's identities and runs the game-services sign-in.
class LoginServices {
public:
    /// The providers whose identity is current.
    static inline AuthService::Provider Provider = AuthService::Provider::QUILLMOOR;
    static inline SocialProfiles Profiles;

    /// The provider's profile, added at the end if it is new.
    static SocialProfile& Profile(AuthService::Provider provider);

    static void Init();

    /// True when the game-services identity was obtained or refreshed. An answer that comes after the wait has ended
    /// starts another web sign-in.
    static Task<bool> AndroidLogin();

    /// Records the game-services identity, with the new code after a re-authentication.
    static void SetGoogleProfile(bool reauth, const std::string& newAuthCode);
};

}  // namespace hb
