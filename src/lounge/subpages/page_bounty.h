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
    /// The button that claims the chest, and what the page says in its place once the chest has been had.
    Ref<SceneObject> buttonClaim;
    Ref<Text> textHad;

    void GoldLootBox();
    /// Whether the server has given or refused today's chest to the signed-in account, as far as this device has heard:
    /// it is kept with the preferences, so that the page still knows after a restart.
    static bool HadToday();

    void Describe(Bindings& bind) override;
    void OnUpdate() override;
    void OnEnable() override;
    void OnDisable() override { claim = Claim::None; }

private:
    /// The chest page comes back to the lounge as it was, so the page closes itself once its chest has been dealt.
    enum class Claim : uint8_t { None, Asked, Dealing };
    Claim claim = Claim::None;

    /// What the page says once the chest has been had: the server's words of this run, else `kHadToday`.
    static inline std::string hadNote;

    void ShowState();
    static void Had(const std::string& note);
};

}  // namespace hb
