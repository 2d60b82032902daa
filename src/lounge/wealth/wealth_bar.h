#pragma once

#include <cstdint>

#include "platform/scene/component.h"

namespace hb {

class CanvasGroup;
class Text;

/// The strip at the top of the lounge with the player's gold, gems and online friends. It follows
/// `Data::walletChanged`; the lounge shows, hides and fades it with its pages.
class WealthBar : public Component {
public:
    static inline Ref<WealthBar> Instance;

    Ref<Text> textGold;
    Ref<Text> textGems;
    Ref<Text> textFriends;
    Ref<CanvasGroup> canvasGroup;
    Ref<CanvasGroup> canvasGroupGemHolder;
    /// Fills the gap above the bar on the tallest screens; removed on all others.
    Ref<SceneObject> hackBlackTopBar;

    void SetActive(bool value);
    /// Shows the wallet of the signed-in user.
    void Refresh();
    /// Asks the web API for the wallet, then shows it.
    Task<> Reload();
    static void SetFriends(uint8_t value);
    /// Out is always quick, whatever `time` says; input follows `value` at once.
    void Fade(bool value, float time);

    void GotoGold();
    void GotoGems();
    void GotoSocialFriends();

    void Describe(Bindings& bind) override;
    void OnCreate() override;

private:
    /// The gem holder is dimmed while the account's flags keep the shop closed.
    void ShowShopAccess();
};

}  // namespace hb
