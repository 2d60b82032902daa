#pragma once

#include "platform/scene/component.h"

namespace hb {

class PageLootBox;

/// The bounty page: one reward chest, to be had once a day.
class PageBounty : public Component {
public:
    /// The id under which the web API knows the bounty chest, and the chest page's glow for it.
    static constexpr const char* kChestId = "1";
    static constexpr uint8_t kMaterial = 1;

    Ref<PageLootBox> pageMyLoot;

    void GoldLootBox();

    void Describe(Bindings& bind) override;
    void OnUpdate() override;
    void OnEnable() override;
    void OnDisable() override { claim = Claim::None; }

private:
    /// The chest page comes back to the lounge as it was, so the page closes itself once its chest has been dealt.
    enum class Claim : uint8_t { None, Asked, Dealing };
    Claim claim = Claim::None;
};

}  // namespace hb
