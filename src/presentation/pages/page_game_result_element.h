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
    /// Each raises its numbers by one, up to the score.
    void CountPoints();
    void CountDestructibles();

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
