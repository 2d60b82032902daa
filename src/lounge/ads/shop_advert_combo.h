#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace hb {

/// The offer of a rewarded ad, in four stages of which one shows: the offer, the ad playing, the award on its way, the
/// award claimed.
class ShopAdvertCombo : public Component {
public:
    static constexpr int kOffer = 0;
    static constexpr int kPlaying = 1;
    static constexpr int kRelayed = 2;
    static constexpr int kClaimed = 3;

    std::vector<Ref<SceneObject>> stages;

    /// An index outside the list hides them all.
    void ShowIndex(int index);
    /// The stage on show, or -1.
    int ShownIndex() const;

    void Describe(Bindings& bind) override;
};

}  // namespace hb
