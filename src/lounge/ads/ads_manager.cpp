/*
 * Runs a rewarded ad from offer to opened chest. ShowAd starts the ad and ShowAdResultCallback
 * takes its result; Ready stores the relayed award, and PageReconnectDisableDelay claims it
 * through Fetch. If no award is waiting when the check after a finished ad fires, IsReadyCheck
 * asks the server without an order id. The ready flag says that an award waits to be claimed,
 * while adAward keeps its details until Reset or the next notice. The shop's stages follow these
 * steps wherever a combo is bound.
 */
#include "lounge/ads/ads_manager.h"

#include <fmt/format.h>

#include "core/data/data.h"
#include "core/logging/debug.h"
#include "core/login/login.h"
#include "core/settings.h"
#include "core/web/lounge_reply.h"
#include "core/web/lounge_request.h"
#include "lounge/ads/shop_advert_combo.h"
#include "lounge/chests/loot_cards.h"
#include "lounge/chests/page_loot_box.h"
#include "platform/io/json.h"
#include "platform/io/records.h"
#include "platform/scene/bindings.h"
#include "platform/services/rewarded_ads.h"

namespace hb {

HB_RECORD(AdsManager::AdAward, oid, used)

namespace {

constexpr const char* kReadyCheckInvoke = "IsReadyCheck";
/// The pause that the ad causes must not end the session.
constexpr uint8_t kPauseExemption = 100;
constexpr ResendSchedule kClaimSchedule{.stepMs = 606, .maxSends = 7};

// Used for the log. Any value other than Finished and Skipped reads as "Failed".
std::string ResultName(ShowResult result) {
    switch (result) {
        case ShowResult::Finished: return "Finished";
        case ShowResult::Skipped: return "Skipped";
        default: return "Failed";
    }
}

}  // namespace

void AdsManager::Describe(Bindings& bind) {
    HB_FIELDS(bind, shopAdvertCombo, testing);
    // ShowAd is overloaded, so the cast picks the version without arguments for the binding.
    bind.Action("ShowAd", this, static_cast<void (AdsManager::*)()>(&AdsManager::ShowAd));
}

void AdsManager::OnCreate() {
    Instance = this;
    const std::string& gameId = settings::adsGameId.value;
    // An id of nothing but blanks counts as missing, and Initialize is then not called.
    if (Trim(gameId).empty()) {
        Debug::Log("Please provide a game id");
    } else {
        Debug::Log(fmt::format("Initializing ads for game id {}...", gameId));
        RewardedAds::Initialize(gameId, testing);
    }
    // The offer stays hidden until OnUpdate finds an ad ready.
    if (shopAdvertCombo) shopAdvertCombo->object->SetActive(false);
}

void AdsManager::OnEnable() {
    // The component can be enabled many times, but the handler must be added once, or each hiding
    // of the page would call it repeatedly.
    if (std::exchange(subscribed, true)) return;
    OnPageReconnectingDisableDelay.Add(this, &AdsManager::PageReconnectDisableDelay);
}

void AdsManager::OnUpdate() {
    // This latches: after the first ready ad the offer is not hidden again from here, and ShowAd
    // checks readiness anew for each ad.
    if (isReadyAndActive || !RewardedAds::IsReady()) return;
    isReadyAndActive = true;
    if (shopAdvertCombo) shopAdvertCombo->object->SetActive(true);
}

void AdsManager::ShowAd() { ShowAd(std::nullopt, kOfferItem); }

void AdsManager::ShowAd(const std::optional<std::string>& placementId, uint16_t item_id) {
    // Both checks come before anything is changed, so a refused ad leaves the pause exemption and
    // the shown stage as they were.
    if (!RewardedAds::IsInitialized()) {
        Debug::Log("Ads hasn't been initialized yet. Cannot show ad");
        return;
    }
    if (!RewardedAds::IsReady(placementId)) {
        Debug::Log(
            placementId
                ? fmt::format("Ads not ready for placement '{}'. Please wait a few seconds and try again", *placementId)
                : "Ads not ready for default placement. Please wait a few seconds and try again");
        return;
    }
    const std::string rewardId = RewardId(Data::user.gcIP, Data::user.gcPort, Data::user._id, item_id);
    Debug::Log(placementId ? fmt::format("Showing ad for placement '{}'", *placementId)
                           : "Showing ad for default placement");
    // Set before Show, as the ad pauses the application. ShowAdResultCallback sets it back to 0
    // whatever the result.
    Login::ignoreOnApplicationPause = kPauseExemption;
    if (shopAdvertCombo) shopAdvertCombo->ShowIndex(ShopAdvertCombo::kPlaying);
    // The callback holds a Ref and tests it, because the result may arrive when the manager no
    // longer exists.
    RewardedAds::Show(placementId,
                      {.gamerSid = rewardId, .resultCallback = [self = Ref<AdsManager>(this)](ShowResult result) {
                           if (self) self->ShowAdResultCallback(result);
                       }});
}

std::string AdsManager::RewardId(const std::string& gcIP, int32_t gcPort, const std::string& user_id,
                                 uint16_t item_id) {
    return fmt::format("{:08x}{:08x}{}{:04x}", ToInt(gcIP), static_cast<uint32_t>(gcPort), user_id, item_id);
}

uint32_t AdsManager::ToInt(const std::string& ip) {
    const std::vector<std::string_view> octets = Split(ip, '.');
    if (octets.size() != 4) return 0;
    uint32_t value = 0;
    for (const std::string_view octet : octets) {
        const std::optional<uint8_t> part = ParseNumber<uint8_t>(octet);
        if (!part) return 0;
        value = (value << 8U) | *part;
    }
    return value;
}

void AdsManager::ShowAdResultCallback(ShowResult result) {
    if (result == ShowResult::Finished) {
        // A finished ad leaves the stage at kPlaying; Ready moves it on when the notice comes. The
        // delayed check covers the case that none does. An ad that was skipped or failed earns
        // nothing, so the offer returns at once.
        Invoke(kReadyCheckInvoke, kReadyCheckSeconds, [this] { IsReadyCheck(); });
    } else if (shopAdvertCombo) {
        shopAdvertCombo->ShowIndex(ShopAdvertCombo::kOffer);
    }
    Login::ignoreOnApplicationPause = 0;
    Debug::Log("Ad completed with result: " + ResultName(result));
}

void AdsManager::Ready(const std::string& pld) {
    // Only an award that could be read is waiting; a broken one would be claimed without its order id.
    AdAward award;
    // Reading goes into a local, so a notice that fails leaves an award stored earlier, and its
    // ready flag, untouched. The throw sends a notice without an oid down the same path as text
    // that does not parse.
    try {
        const Json json = Json::Parse(pld);
        if (!json.IsObject() || !json.Find("oid")) throw std::runtime_error("it has no oid");
        award = ReadJson<AdAward>(json);
    } catch (const std::exception& error) {
        Debug::LogWarning(std::string("AdsManager.Ready() - the award cannot be read: ") + error.what());
        return;
    }
    adAward = award;
    ready = true;
    if (shopAdvertCombo) shopAdvertCombo->ShowIndex(ShopAdvertCombo::kRelayed);
}

void AdsManager::PageReconnectDisableDelay() {
    // The flag is cleared before the request starts, so the page hiding again does not claim the
    // same award twice. adAward stays, because Fetch takes the oid from it.
    if (!std::exchange(ready, false)) return;
    Fetch(true);
}

void AdsManager::IsReadyCheck() {
    // A waiting award is left to PageReconnectDisableDelay, which claims it by its oid.
    if (ready) return;
    Debug::LogWarning("AdsManager.IsReadyCheck() - 20 seconds passed without a pending award notice");
    Fetch(false);
}

Task<> AdsManager::Fetch(bool useOid) {
    HttpForm form;
    // The oid is copied to text before the first await, so a Reset or a new notice during the
    // request changes neither the form nor the log lines.
    const std::string oid = useOid && adAward ? ToText(adAward->oid) : "";
    if (useOid) form.Add("oid", oid);
    const std::string forOid = useOid ? " - oid: " + oid : "";
    const auto text = co_await PostLounge({.path = "/award",
                                           .form = std::move(form),
                                           .errorSuffix = " AdsManager.Fetch()",
                                           .giveUpText = "Error: AdsManager.Fetch() - too many attempts" + forOid,
                                           .schedule = kClaimSchedule});
    // The manager may have been destroyed while the request ran, so this test must come before any
    // member is used again.
    if (!text || !IsAlive()) co_return;
    if (text->empty()) {
        Debug::LogWarning("EMPTY AdsManager" + forOid);
        co_return;
    }
    // The check that runs when no award notice came is the game's own: that no award waits is no news to the player.
    const std::optional<Json> json = ReadLoungeReply(*text, "AdsManager.Fetch()" + forOid, nullptr, useOid);
    if (!json) co_return;
    // Checked before the chest is read, so a lootBox without gold or gems does not get as far as
    // the chest page.
    if (!json->Find("lootBox") || !HasChestBalances((*json)["lootBox"])) {
        Debug::LogWarning("AdsManager.Fetch() - the reply holds no chest" + forOid);
        co_return;
    }
    const std::optional<DataMyLoot> chest = ReadReply<DataMyLoot>((*json)["lootBox"], "AdsManager.Fetch()" + forOid);
    if (!chest) co_return;
    // Reached only with a chest that could be read; each earlier return leaves the stage as it
    // was. Without a chest page the award still shows as claimed.
    if (shopAdvertCombo) shopAdvertCombo->ShowIndex(ShopAdvertCombo::kClaimed);
    if (PageLootBox::Instance) PageLootBox::Instance->OpenLootBox(*chest, PageLootBox::kPlainChest);
}

void AdsManager::Reset() {
    // Clears the local state and brings the offer back; it sends nothing to the server.
    adAward.reset();
    ready = false;
    if (shopAdvertCombo) shopAdvertCombo->ShowIndex(ShopAdvertCombo::kOffer);
}

void AdsManager::SetDebugMode(bool mode) {
    RewardedAds::SetDebugMode(mode);
    // Logs the mode read back from the service, not the argument.
    Debug::Log("Debug mode: " + ToText(RewardedAds::DebugMode()));
}

}  // namespace hb
