#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace hb {

/// The garage's list of skins for one tank: its default skins, then the skin cards of it that the player owns.
class PageGarageSkins : public Component {
public:
    static inline Ref<PageGarageSkins> Instance;
    /// The skin cards of the listed tank that are not default skins.
    static inline std::vector<uint16_t> cardList;

    /// Carries a `PageGarageSkin`.
    Template pageGarageSkin;
    /// The "skins" rows of the listed tank.
    std::vector<uint16_t> skinList;

    void Refresh(uint8_t tank_id);
    /// Adds the tile of one skin card.
    void Skin(uint8_t tank_id, uint16_t card_id);

    void Describe(Bindings& bind) override;
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace hb
