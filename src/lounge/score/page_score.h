#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/data_catalogue.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"
#include "platform/tween/tween.h"

namespace hb {

class Image;
class RawImage;
class PageScoreProgress;
class ScrollView;
class Text;
struct DataScore;
struct DataScoreStats;

/// The page that shows the battle just ended: a row for each player and the player's rewards, with the XP and gold
/// counting up in the summary. Gold, gems, energy, the account's flags and the chest row are credited when the result
/// arrives, the XP when the page is closed. It lives in the overlay and opens before the lounge has loaded.
class PageScore : public Component {
public:
    static constexpr float kCloseButtonDelay = 6;

    Template rowTemplate;
    Ref<SceneObject> pageScoreSummery;
    Ref<SceneObject> pageScoreStatistics;
    Ref<PageScoreProgress> pageScoreProgress;
    Ref<SceneObject> pageScoreWaiting;
    Ref<SceneObject> scoreTransform;
    Ref<Image> rewardLootbox;
    Ref<SceneObject> rewards;
    Ref<SceneObject> rewardGold;
    Ref<Text> textGold;
    Ref<SceneObject> rewardGems;
    Ref<Text> textGems;
    Ref<SceneObject> rewardEnergy;
    Ref<Text> textEnergy;
    Ref<SceneObject> buttonClose;
    Ref<ScrollView> scrollRect;
    Ref<Text> textTankName;
    /// The highlight of the player's own row, for teams A to D.
    std::vector<std::string> textureRays;
    uint8_t myTank_id = 0;

    void SetActive(bool value);
    Task<> Fetch();
    void ButtonCloseVisible();
    void Close();
    void ShowSummery();
    void ShowStatistics();

    /// The battle whose rewards have been credited, so that a second result for it credits nothing.
    static inline std::string creditedBattle;

    void Describe(Bindings& bind) override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    void Credit(const DataScoreStats& me);
    void CreditXp();
    void ShowRewards(const DataScoreStats& me);
    void ShowChest(uint8_t loot);
    Ref<SceneObject> AddRow(const DataScoreStats& entry);
    /// Scrolls the rows, one for each entry of `stats`, to the player's own, at `own`, and its team-mates.
    void ShowOwnTeam(const std::vector<DataScoreStats>& stats, const std::vector<Ref<SceneObject>>& rows, size_t own);

    /// Rows whose tank is still to be photographed: the lounge frees every portrait box as it comes up, so they
    /// wait for it.
    struct Portrait {
        Ref<RawImage> image;
        DataSkin skin;
    };
    std::vector<Portrait> portraits;
    /// Counts the openings; only the reply to the newest builds rows.
    uint32_t fetchSerial = 0;
    /// XP of the credited result that the tank and the account have still to get.
    uint32_t pendingXp = 0;
    uint8_t pendingXpTank = 0;
    TweenId _leadLootBoxID = 0;
};

}  // namespace hb
