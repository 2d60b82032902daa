#include "presentation/pages/page_game_result_element.h"

#include "core/data/team_score_data.h"
#include "platform/scene/bindings.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace hb {

void PageGameResultElement::Describe(Bindings& bind) {
    HB_FIELDS(bind, textTeam, textPlace, textPoints, textAmountTowers, textAmountBases, imageFrame, frameYou);
}

void PageGameResultElement::SetScore(const TeamScoreData& score) {
    amountTowers = static_cast<uint8_t>(score.TowerKills);
    amountBases = static_cast<uint8_t>(score.BaseKills);
    amountPoints = static_cast<uint16_t>(score.Points);
    ShowCounters();
}

void PageGameResultElement::CountPoints() {
    if (amountPointsCounter < amountPoints) ++amountPointsCounter;
    ShowCounters();
}

void PageGameResultElement::CountDestructibles() {
    if (amountBasesCounter < amountBases) ++amountBasesCounter;
    if (amountTowersCounter < amountTowers) ++amountTowersCounter;
    ShowCounters();
}

void PageGameResultElement::ShowCounters() {
    textPoints->text = ToText(amountPointsCounter);
    textAmountBases->text = "x " + ToText(amountBasesCounter);
    textAmountTowers->text = "x " + ToText(amountTowersCounter);
}

}  // namespace hb
