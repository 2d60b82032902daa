#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/scene/component.h"

namespace hb {

class Text;

/// How a shown ad ended.
enum class ShowResult { Failed, Skipped, Finished };

struct ShowOptions {
    /// Handed to the ads network's server, which tells the game's server once the ad has been watched.
    std::string gamerSid;
    std::function<void(ShowResult)> resultCallback;
};

/// Where the ads network lives and what it shows.
struct RewardedAdsConfig {
    /// The object that covers the screen while an ad plays; it carries a `RewardedAdPlaceholder`.
    std::string placeholder = "App/RewardedAd";
    /// The game server's address that the network calls, with the reward id in the field "sid", once an ad has
    /// been watched to its end. Empty: nobody is told.
    std::string rewardUrl;
    float adSeconds = 6;
    /// How long after the service starts, and after each ad, until the next ad is ready.
    float loadSeconds = 2;
};

/// The rewarded-video ads service. This implementation plays a short placeholder that can be watched to its end or
/// skipped. Like a real one, it takes the screen: the application is paused while it plays and resumes after it.
class RewardedAds {
public:
    static constexpr const char* kDefaultPlacement = "rewardedVideo";

    static void Configure(RewardedAdsConfig config);
    static void Initialize(const std::string& gameId, bool testMode);
    static bool IsInitialized();
    static bool IsTestMode();
    /// No placement: the default one.
    static bool IsReady(const std::optional<std::string>& placement = std::nullopt);
    static void Show(const std::optional<std::string>& placement, ShowOptions options);
    static std::string Version();
    static void SetDebugMode(bool on);
    static bool DebugMode();

    /// Ends the ad on show; the placeholder calls it. Does nothing when none is.
    static void End(ShowResult result);
    /// Forgets everything; for tests.
    static void Reset();
};

/// The stand-in for an ad: a count-down, then a close button; until then it can be skipped.
class RewardedAdPlaceholder : public Component {
public:
    /// Inside the badge that it hides once the ad has run its time.
    Ref<Text> textCountdown;
    Ref<SceneObject> buttonSkip;
    Ref<SceneObject> buttonClose;
    Ref<SceneObject> testBadge;
    /// What the ad says while it runs, and what it says once its reward is earned; either may be left out.
    Ref<SceneObject> notePlaying;
    Ref<SceneObject> noteEarned;
    float seconds = 6;

    void Skip();
    void Close();

    void Describe(Bindings& bind) override;
    void OnEnable() override;
    void OnUpdate() override;
    /// An ad whose screen goes away unfinished, with its scene, has failed.
    void OnDestroy() override { RewardedAds::End(ShowResult::Failed); }

private:
    void ShowEarned(bool earned);

    float left = 0;
};

}  // namespace hb
