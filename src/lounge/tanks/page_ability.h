#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/data_catalogue.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace hb {

class ButtonAbilityProgression;
class Image;
class Rect;
class Text;

/// The page with the player's rank and the lounge tank's level, statistics and abilities.
class PageAbility : public Component {
public:
    static inline Ref<PageAbility> Instance;

    Ref<Image> imagePlayerRankXP;
    Ref<Text> textPlayerRank;
    Ref<Text> textPlayerTitle;
    Ref<Text> textTankLevel;
    Ref<Text> textTankName;
    Ref<Text> textTank;
    Ref<Image> imageTankLevelXP;
    /// In display order.
    std::vector<Ref<ButtonAbilityProgression>> buttonAbilityProgression;
    /// The two panels that are fitted to the screen.
    Ref<Rect> rankLevel;
    Ref<Rect> abilities;

    uint8_t myTankLevel = 1;
    /// The lounge tank's catalogue row, as `Refresh` last found it.
    DataTank dataTank;
    /// The tank whose statistics are shown; 0 before the first.
    uint8_t SelectedTankID = 0;

    void SetPlayerStats();
    /// Shows a tank's name, level and statistics. Skipped only when all three are what is shown.
    void SetTank(uint8_t tank_id, const std::string& tankLevel, float fillAmount);
    /// Fills the progression buttons for the lounge tank.
    void Refresh();

    float XPFillAmount() const { return _XPFillAmount; }
    /// A new value tweens the bar, unless a tween is under way: then it is only stored.
    void SetXPFillAmount(float value);

    /// The statistics line of a tank row.
    static std::string StatsText(const DataTank& tank);

    void Describe(Bindings& bind) override;
    void OnCreate() override;
    void OnEnable() override;

private:
    void TweenTankFill();

    std::string shownLevel;
    TweenId _tweenFillAmountID = 0;
    float _XPFillAmount = 0;
    bool initialized = false;
};

}  // namespace hb
