/*
 * Keeps a team's score beside counters that climb towards it. SetScore stores the targets without
 * moving the counters, CountPoints and CountDestructibles raise them through CountUp, and all
 * three end in ShowCounters, which writes the counters rather than the targets to the texts.
 */
#include "presentation/pages/page_game_result_element.h"

#include "core/data/team_score_data.h"
#include "platform/scene/bindings.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace hb {
namespace {

template <class T>
void CountUp(T& counter, T amount, int steps, int mostSteps) {
    // Rounds up, so that the steps suffice: 100 points in 36 steps give 135 / 36 = 3, and step 34
    // arrives, where the clamp turns 102 into 100. An amount of 0 would give 0, hence the floor of
    // 1.
    const int stride = std::max(1, (amount + mostSteps - 1) / mostSteps);
    counter = static_cast<T>(std::clamp(counter + (steps * stride), int{counter}, int{amount}));
}

}  // namespace

void PageGameResultElement::Describe(Bindings& bind) {
    HB_FIELDS(bind, textTeam, textPlace, textPoints, textAmountTowers, textAmountBases, imageFrame, frameYou);
}

void PageGameResultElement::SetScore(const TeamScoreData& score) {
    amountTowers = static_cast<uint8_t>(score.TowerKills);
    amountBases = static_cast<uint8_t>(score.BaseKills);
    amountPoints = static_cast<uint16_t>(score.Points);
    ShowCounters();
}

void PageGameResultElement::CountPoints(int steps) {
    CountUp(amountPointsCounter, amountPoints, steps, kPointsSteps);
    ShowCounters();
}

void PageGameResultElement::CountDestructibles(int steps) {
    CountUp(amountBasesCounter, amountBases, steps, kDestructiblesSteps);
    CountUp(amountTowersCounter, amountTowers, steps, kDestructiblesSteps);
    ShowCounters();
}

void PageGameResultElement::ShowCounters() {
    textPoints->text = ToText(amountPointsCounter);
    textAmountBases->text = "x " + ToText(amountBasesCounter);
    textAmountTowers->text = "x " + ToText(amountTowersCounter);
}

}  // namespace hb
