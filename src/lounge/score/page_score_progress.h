#pragma once

#include <cstdint>

#include "core/data/data_levels.h"
#include "lounge/score/level_counter.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace hb {

class Image;
class Text;

/// The score page's summary: the player's rank bar, the played tank's level bar and the gold earned. When it is shown
/// it counts the battle's XP into both bars, a little every frame, and the gold up to its total.
class PageScoreProgress : public Component {
public:
    /// Counted per frame.
    static constexpr uint32_t kXpPerFrame = 66;
    static constexpr float kGoldFrames = 40;

    uint32_t xp = 0;
    uint32_t new_xp = 0;
    float gold = 0;
    uint32_t new_gold = 0;
    float goldScale = 0;
    uint32_t playerXP = 0;
    /// Set by the score page before the panel is shown.
    uint32_t tankXP = 0;
    uint8_t playerCurrentLevel = 1;
    uint8_t tankCurrentLevel = 1;

    Ref<Image> imagePlayerXP;
    Ref<Image> imageTankXP;
    Ref<Text> textPlayerXP;
    Ref<Text> textTankXP;
    Ref<Text> textPlayerTitle;
    Ref<Text> textTankTitle;
    Ref<Text> textPlayerName;
    Ref<Text> textGold;
    Ref<SceneObject> newPlayerRank;
    Ref<SceneObject> newTankLevel;
    Ref<Text> textPlayerNewLevelInfo;
    Ref<Text> textTankNewLevelInfo;

    void SetNewGoldNewXP(uint32_t nGold, uint32_t nXp);
    bool IsCounting() const { return xp < new_xp || gold < static_cast<float>(new_gold); }
    const LevelCounter<DataLevelPlayer>& PlayerBar() const { return playerBar; }
    const LevelCounter<DataLevelTank>& TankBar() const { return tankBar; }

    void Describe(Bindings& bind) override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    /// Whether the bar rose by a level.
    bool LevelUpTank();
    bool LevelUpPlayer();

    float soundDelay = 0;
    LevelCounter<DataLevelPlayer> playerBar;
    LevelCounter<DataLevelTank> tankBar;
    TweenId _leadPlayerRankID = 0;
    TweenId _leadTankRankID = 0;
};

}  // namespace hb
