#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/scene/component.h"

namespace hb {

class ShopAdvertCombo;
enum class ShowResult;

/// Rewarded ads. The player watches an ad; the ads network tells the game's server, which relays an "award" notice
/// through the coordinator; the award is claimed from the web API when the reconnecting page, which comes up as the
/// application resumes after the ad, hides again. The claimed chest then opens on the chest page.
class AdsManager : public Component {
public:
    /// The item on whose behalf the offer shows an ad.
    static constexpr uint16_t kOfferItem = 200;
    static constexpr float kReadyCheckSeconds = 20;

    /// The award relayed by the coordinator.
    struct AdAward {
        uint64_t oid = 0;
        uint8_t used = 0;
    };

    static inline Ref<AdsManager> Instance;

    Ref<ShopAdvertCombo> shopAdvertCombo;
    Event<> OnPageReconnectingDisableDelay;
    bool testing = true;

    /// The offer's placement.
    void ShowAd();
    /// Empty placement: the service's default one.
    void ShowAd(const std::optional<std::string>& placementId, uint16_t item_id);
    void ShowAdResultCallback(ShowResult result);
    /// Takes the JSON text of an award.
    void Ready(const std::string& pld);
    void IsReadyCheck();
    void PageReconnectDisableDelay();
    Task<> Fetch(bool useOid);
    void Reset();
    static void SetDebugMode(bool mode);
    /// "a.b.c.d" as a × 2^24 + b × 2^16 + c × 2^8 + d; 0 when it is no such address.
    static uint32_t ToInt(const std::string& ip);
    /// The id under which the server finds whom to reward.
    static std::string RewardId(const std::string& gcIP, int32_t gcPort, const std::string& user_id, uint16_t item_id);

    bool IsPending() const { return ready; }
    const std::optional<AdAward>& PendingAward() const { return adAward; }

    void Describe(Bindings& bind) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    std::optional<AdAward> adAward;
    bool isReadyAndActive = false;
    bool ready = false;
    bool subscribed = false;
};

}  // namespace hb
