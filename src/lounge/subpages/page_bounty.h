#pragma once

#include <string>

#include "platform/scene/component.h"

namespace hb {

class PageLootBox;
class Text;

/// The bounty page: one reward chest, to be had once a day.
class PageBounty : public Component {
public:
    /// The id under which the web API knows the bounty chest, and the chest page's glow for it.
    static constexpr const char* kChestId = "1";
    static constexpr uint8_t kMaterial = 1;
    /// What the page says once today's chest has been had, unless the server said it in its own words.
    static constexpr const char* kHadToday = "Today's chest is yours. Come back tomorrow for another!";

    Ref<PageLootBox> pageMyLoot;
    /// What the page says of the chest, and the button that claims it.
    Ref<Text> textDetail;
    Ref<SceneObject> buttonClaim;

    void GoldLootBox();
    /// Whether the server has given or refused today's chest, as far as this run has heard.
    static bool HadToday();

    void Describe(Bindings& bind) override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnEnable() override;
    void OnDisable() override { claim = Claim::None; }

private:
    /// The chest page comes back to the lounge as it was, so the page closes itself once its chest has been dealt.
    enum class Claim : uint8_t { None, Asked, Dealing };
    Claim claim = Claim::None;
    std::string offer;

    /// The shop day on which the chest was had, and what the page then says.
    static inline int32_t hadOnDay = -1;
    static inline std::string hadNote;

    void ShowState();
    static void Had(const std::string& note);
};

}  // namespace hb
