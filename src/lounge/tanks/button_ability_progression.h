#pragma once

#include <cstdint>

#include "core/data/data_abilities.h"
#include "core/data/data_levels.h"
#include "core/data/data_player.h"
#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace hb {

class Image;
class Text;

/// One ability on the ability page: its tier and the cards held towards the next one. Opens the upgrade dialog.
class ButtonAbilityProgression : public Component {
public:
    static constexpr Color kBarBlue{0, 0, 1, 1};
    static constexpr Color kBarGreen{0, 1, 0, 1};
    static constexpr Color kBarGrey{0.5F, 0.5F, 0.5F, 1};

    /// The catalogue row raised to the current tier.
    DataAbility ability;
    Ref<Text> textName;
    Ref<Text> textTier;
    Ref<SceneObject> tierBadge;
    Ref<Text> textCardCount;
    Ref<Image> imageCardCount;
    Ref<Image> imageIcon;
    Ref<SceneObject> imageUpgradeArrow;
    bool upgradable = false;
    /// The player's card of this ability; all zero when there is none.
    DataMyCards myCard;
    /// The upgrade dialog.
    Ref<SceneObject> frame;

    uint8_t Tier() const { return _tier; }
    /// A new tier makes the badge pulse.
    void SetTier(uint8_t value);

    /// `update` adds only the increments of a tier that was just reached to `myAbility`, which holds the earlier
    /// ones; otherwise every tier up to the current one is applied to the catalogue row.
    void Populate(const DataAbility& myAbility, bool update);
    void Click();
    void Upgrade();

    void Describe(Bindings& bind) override;
    void OnCreate() override;

private:
    void Open();

    TweenId _tweenArrowID = 0;
    TweenId _tweenTierID = 0;
    uint8_t _tier = 1;
};

/// What a tier costs: the first row of the level-card table for it, or an all-zero row.
DataLevelCard LevelCardOf(uint8_t tier);

}  // namespace hb
