/*
 * Counts a battle's XP and gold up frame by frame in the score summary. OnEnable takes the
 * starting totals, then OnUpdate feeds the same XP step to both level bars and lets each rise by
 * at most one level. tankXP must be in place before the panel is enabled, while the player's start
 * is read from Data::user. The totals are working copies: nothing here writes them back to the
 * account or the tank's record.
 */
#include "lounge/score/page_score_progress.h"

#include <algorithm>
#include <cmath>

#include "core/data/data.h"
#include "core/tables/tables.h"
#include "lounge/audio/audio_2d.h"
#include "platform/scene/bindings.h"
#include "platform/scene/frame_loop.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace hb {
namespace {

constexpr int kTickSound = 11;
constexpr float kTickSeconds = 0.7F;
constexpr float kTankPunchScale = 1.71F;
constexpr float kPunchSeconds = 1.31F;

/// What a row's title brings, for the badge under the bar.
template <class Row>
std::string TitleOf(const Row& row) {
    // A tank row may have no title at all; that reads as empty, which ShowLevelUp takes as no new
    // title.
    if constexpr (std::is_same_v<Row, DataLevelTank>) {
        return row.title.value_or("");
    } else {
        return row.title;
    }
}

/// The number, title, info text and badge of a bar that has just risen by a level.
template <class Row>
void ShowLevelUp(const Row& row, uint8_t level, Text& number, Text& title, Text& info, SceneObject& badge,
                 TweenId& punch) {
    number.text = ToText(level);
    const std::string newTitle = TitleOf(row);
    // A level without a title keeps the older title on show, but the info text is cleared so that
    // it does not repeat the previous level's news.
    if (!newTitle.empty()) {
        title.text = newTitle;
        info.text = "New Title: " + newTitle + "\n";
    } else {
        info.text.clear();
    }
    // Levels can follow one frame apart, so a punch that is still running is left to finish.
    if (!Tween::IsRunning(punch)) {
        punch = Tween::Scale(number.object, kTankPunchScale, kPunchSeconds).SetEase(Ease::Punch).Id();
    }
    badge.SetActive(true);
}

}  // namespace

void PageScoreProgress::Describe(Bindings& bind) {
    HB_FIELDS(bind, imagePlayerXP, imageTankXP, textPlayerXP, textTankXP, textPlayerTitle, textTankTitle,
              textPlayerName, textGold, newPlayerRank, newTankLevel, textPlayerNewLevelInfo, textTankNewLevelInfo);
}

void PageScoreProgress::SetNewGoldNewXP(uint32_t nGold, uint32_t nXp) {
    new_xp = nXp;
    new_gold = nGold;
    // The float division keeps the fraction: 10 gold gives 0.25 a frame, and 100 gives 2.5.
    goldScale = static_cast<float>(nGold) / kGoldFrames;
}

void PageScoreProgress::OnEnable() {
    for (const Ref<SceneObject>& badge : {newPlayerRank, newTankLevel}) {
        badge->SetActive(false);
        badge->SetLocalScale(Vec3(1));
    }
    textPlayerName->text = Data::user.username;
    textPlayerNewLevelInfo->text.clear();
    textTankNewLevelInfo->text.clear();
    xp = 0;
    gold = 0;
    textGold->text = "0";

    tankBar = LevelCounter(LevelTankIO::data, tankXP);
    tankCurrentLevel = LevelTankIO::LevelFromXp(tankXP);
    textTankXP->text = ToText(tankCurrentLevel);
    if (const std::string title = LevelTankIO::TitleFromXp(tankXP); !title.empty()) textTankTitle->text = title;
    imageTankXP->fillAmount = LevelTankIO::FillrateFromXp(tankXP);

    playerXP = Data::user.xp;
    playerBar = LevelCounter(LevelPlayerIO::data, playerXP);
    playerCurrentLevel = LevelPlayerIO::RankFromXp(playerXP);
    textPlayerXP->text = ToText(playerCurrentLevel);
    if (const std::string title = LevelPlayerIO::TitleFromXp(playerXP); !title.empty()) textPlayerTitle->text = title;
    imagePlayerXP->fillAmount = LevelPlayerIO::FillrateFromXp(playerXP);

    // Holds the moment after which the next tick may sound, not a duration.
    soundDelay = Time::Now();
}

void PageScoreProgress::OnUpdate() {
    const bool counting = xp < new_xp;
    if (counting) {
        // The last step is cut to what is left, so 150 XP goes in as 66, 66 and 18.
        const uint32_t step = std::min(kXpPerFrame, new_xp - xp);
        xp += step;
        tankXP += step;
        playerXP += step;
        tankBar.Add(step);
        playerBar.Add(step);
        if (Time::Now() > soundDelay) {
            Audio2D::PlayOneShot(kTickSound);
            soundDelay = Time::Now() + kTickSeconds;
        }
    }
    // A step that crossed several levels is caught up one level a frame, also after the counting has ended. A bar
    // that neither counts nor rises keeps the fill that it was shown with.
    if (LevelUpTank() || counting) imageTankXP->fillAmount = tankBar.Fill();
    // The level check stands first because a true counting would otherwise short-circuit it and
    // hold back the rise until the counting ended.
    if (LevelUpPlayer() || counting) imagePlayerXP->fillAmount = playerBar.Fill();

    if (gold < static_cast<float>(new_gold)) {
        gold = std::min(gold + goldScale, static_cast<float>(new_gold));
        // Only the text is rounded; gold keeps its fraction so that steps smaller than 1 still add
        // up.
        textGold->text = ToText(static_cast<int64_t>(std::lround(gold)));
    }
}

bool PageScoreProgress::LevelUpTank() {
    if (!tankBar.LevelUp()) return false;
    ++tankCurrentLevel;
    ShowLevelUp(tankBar.Current(), tankCurrentLevel, *textTankXP, *textTankTitle, *textTankNewLevelInfo, *newTankLevel,
                _leadTankRankID);
    return true;
}

bool PageScoreProgress::LevelUpPlayer() {
    if (!playerBar.LevelUp()) return false;
    ++playerCurrentLevel;
    const DataLevelPlayer row = playerBar.Current();
    ShowLevelUp(row, playerCurrentLevel, *textPlayerXP, *textPlayerTitle, *textPlayerNewLevelInfo, *newPlayerRank,
                _leadPlayerRankID);
    // Added after ShowLevelUp, which replaces or clears the info text and would wipe out this
    // line.
    if (row.gold > 0) textPlayerNewLevelInfo->text += "Gold reward: " + ToText(row.gold) + "\n";
    return true;
}

}  // namespace hb
