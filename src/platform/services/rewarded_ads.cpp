/*
 * Plays rewarded ads as a placeholder object on the screen. Show checks that an ad is ready,
 * pauses the game and creates the placeholder, whose buttons lead to End. End removes it, starts
 * the wait for the next ad, resumes the game and passes on the result. All calls share one state,
 * in which a filled "showing" means that an ad is up.
 */
#include "platform/services/rewarded_ads.h"

#include <utility>

#include "platform/io/http_client.h"
#include "platform/io/http_form.h"
#include "platform/io/log.h"
#include "platform/scene/bindings.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/template.h"
#include "platform/text/text.h"
#include "platform/ui/text.h"

namespace hb {
namespace {

constexpr const char* kVersion = "1.0.0";

struct AdsState {
    RewardedAdsConfig config;
    bool initialized = false;
    bool testMode = false;
    bool debugMode = false;
    /// Game time from which the next ad is ready.
    double readyAt = 0;
    // Filled from Show until End or Reset; it keeps the callback and the player's sid for the end
    // of the ad.
    std::optional<ShowOptions> showing;
    Ref<SceneObject> placeholder;
};

AdsState& State() {
    static AdsState state;
    return state;
}

/// What the ads network's server does once an ad has been watched: it tells the game's server whom to reward.
void TellRewardServer(const std::string& gamerSid) {
    const std::string& url = State().config.rewardUrl;
    // Without an address or a sid there is nobody to tell, and no request is made.
    if (url.empty() || gamerSid.empty()) return;
    HttpClient::Send({.url = url,
                      .body = HttpForm().Add("sid", gamerSid).Encoded(),
                      .headers = {{"Content-Type", std::string(HttpForm::kContentType)}}});
}

}  // namespace

// The load time is read when a wait begins, so for the first ad this must be called before
// Initialize.
void RewardedAds::Configure(RewardedAdsConfig config) { State().config = std::move(config); }

void RewardedAds::Initialize(const std::string& gameId, bool testMode) {
    AdsState& state = State();
    // A blank id changes nothing, so the ads stay uninitialised if they were so before.
    if (Trim(gameId).empty()) return;
    state.initialized = true;
    state.testMode = testMode;
    // With a load time of 5, a call at 100 makes the first ad ready from 105 on.
    state.readyAt = Time::PreciseNow() + state.config.loadSeconds;
}

bool RewardedAds::IsInitialized() { return State().initialized; }
bool RewardedAds::IsTestMode() { return State().testMode; }

bool RewardedAds::IsReady(const std::optional<std::string>& placement) {
    const AdsState& state = State();
    if (!state.initialized || state.showing) return false;
    // No placement means the default one, and no other placement ever has an ad.
    if (placement && *placement != kDefaultPlacement) return false;
    return Time::PreciseNow() >= state.readyAt;
}

void RewardedAds::Show(const std::optional<std::string>& placement, ShowOptions options) {
    AdsState& state = State();
    if (!IsReady(placement)) {
        // A refusal is also reported through the callback, within this call.
        if (options.resultCallback) options.resultCallback(ShowResult::Failed);
        return;
    }
    // Looked up before any state changes, so a missing template leaves the game unpaused and the
    // ad still ready.
    const Template placeholder = Template::Find(state.config.placeholder);
    if (!placeholder) {
        Log::Error("The ad placeholder " + state.config.placeholder + " is missing");
        if (options.resultCallback) options.resultCallback(ShowResult::Failed);
        return;
    }
    // From here on IsReady is false, so a second Show fails while this ad is up.
    state.showing = std::move(options);
    // The ad takes the screen, so the game is paused behind it, also when the application comes back from the
    // background before the ad is over.
    FrameLoop::SetPaused(true, FrameLoop::PauseCause::ScreenTaken);
    state.placeholder = placeholder.Instantiate();
    if (const Ref<RewardedAdPlaceholder> ad = state.placeholder->GetComponent<RewardedAdPlaceholder>()) {
        ad->seconds = state.config.adSeconds;
        if (ad->testBadge) ad->testBadge->SetActive(state.testMode);
    }
    if (state.debugMode) Log::Info("Showing the placeholder ad");
}

void RewardedAds::End(ShowResult result) {
    AdsState& state = State();
    // With no ad up this does nothing, so a repeated call cannot reward or report twice.
    if (!state.showing) return;
    // The options are taken out first, because clearing the state would destroy the callback that
    // is still to be called.
    ShowOptions options = std::move(*state.showing);
    state.showing.reset();
    if (state.placeholder) state.placeholder->Destroy();
    state.placeholder = nullptr;
    state.readyAt = Time::PreciseNow() + state.config.loadSeconds;
    // A skipped or failed ad is not reported to the server.
    if (result == ShowResult::Finished) TellRewardServer(options.gamerSid);
    FrameLoop::SetPaused(false, FrameLoop::PauseCause::ScreenTaken);
    // Comes last, so that the callback finds the game resumed and the ad state cleared, and may
    // use the ads again.
    if (options.resultCallback) options.resultCallback(result);
}

std::string RewardedAds::Version() { return kVersion; }

void RewardedAds::SetDebugMode(bool on) { State().debugMode = on; }
bool RewardedAds::DebugMode() { return State().debugMode; }

// Drops a running ad without calling its callback. The configuration survives; test mode, debug
// mode and the initialisation do not.
void RewardedAds::Reset() {
    AdsState& state = State();
    if (state.placeholder) state.placeholder->Destroy();
    if (state.showing) FrameLoop::SetPaused(false, FrameLoop::PauseCause::ScreenTaken);
    const RewardedAdsConfig config = state.config;
    state = {};
    state.config = config;
}

void RewardedAdPlaceholder::Describe(Bindings& bind) {
    HB_FIELDS(bind, textCountdown, buttonSkip, buttonClose, testBadge, notePlaying, noteEarned, seconds);
    HB_ACTIONS(bind, Skip, Close);
}

void RewardedAdPlaceholder::OnEnable() {
    left = seconds;
    // Switches the text's parent, so whatever else is under it appears and disappears with the
    // countdown.
    textCountdown->object->Parent()->SetActive(true);
    buttonClose->SetActive(false);
    buttonSkip->SetActive(true);
    ShowEarned(false);
}

void RewardedAdPlaceholder::ShowEarned(bool earned) {
    // The notes may be left unset in content, unlike the countdown text and the two buttons, which
    // are used unchecked.
    if (notePlaying) notePlaying->SetActive(!earned);
    if (noteEarned) noteEarned->SetActive(earned);
}

void RewardedAdPlaceholder::OnUpdate() {
    // Once the countdown is over, later frames stop here, so the switch to the close button
    // happens once.
    if (left <= 0) return;
    // Unscaled time keeps the length of the ad independent of the game's time scale.
    left -= Time::UnscaledDelta();
    if (left > 0) {
        // Shows the second that is running: 4.2 left reads 5 and 0.3 reads 1, so 0 is not shown.
        textCountdown->text = ToText(static_cast<int>(left) + 1);
        return;
    }
    textCountdown->object->Parent()->SetActive(false);
    buttonSkip->SetActive(false);
    buttonClose->SetActive(true);
    ShowEarned(true);
}

void RewardedAdPlaceholder::Skip() { RewardedAds::End(ShowResult::Skipped); }

// Closing counts as finished only when the countdown has run out; before that it is a skip and
// brings no reward.
void RewardedAdPlaceholder::Close() { RewardedAds::End(left <= 0 ? ShowResult::Finished : ShowResult::Skipped); }

}  // namespace hb
