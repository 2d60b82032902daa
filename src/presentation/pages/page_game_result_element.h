#pragma once

#include "platform/scene/component.h"

namespace hb {

class Image;
class Text;
struct TeamScoreData;

/// One team on the result page. Its numbers count up from zero.
class PageGameResultElement : public Component {
public:
    Ref<Text> textTeam;
    Ref<Text> textPlace;
    Ref<Text> textPoints;
    Ref<Text> textAmountTowers;
    Ref<Text> textAmountBases;
    Ref<Image> imageFrame;
    /// Marks the local player's team.
    Ref<SceneObject> frameYou;

    void SetScore(const TeamScoreData& score);
    /// Each raises its numbers by `steps` strides, up to the score. A stride is one, or as much more as lets a number
    /// reach its score in the steps given here, so that large scores too are reached while the page is up.
    void CountPoints(int steps = 1);
    void CountDestructibles(int steps = 1);

    static constexpr int kPointsSteps = 36;
    static constexpr int kDestructiblesSteps = 9;

    void Describe(Bindings& bind) override;

private:
    void ShowCounters();

    uint8_t amountTowers = 0;
    uint8_t amountTowersCounter = 0;
    uint8_t amountBases = 0;
    uint8_t amountBasesCounter = 0;
    uint16_t amountPoints = 0;
    uint16_t amountPointsCounter = 0;
};

}  // namespace hb
