#include "lounge/score/page_score.h"

#include "core/data/data.h"
#include "core/data/data_match.h"
#include "core/logging/debug.h"
#include "core/shell/canvas_lounge.h"
#include "core/shell/canvas_manager.h"
#include "core/tables/tables.h"
#include "core/web/lounge_reply.h"
#include "core/web/lounge_request.h"
#include "game/game_x.h"
#include "game/match/game_manager.h"
#include "lounge/audio/audio_2d.h"
#include "lounge/chests/chest_kinds.h"
#include "lounge/chests/my_loot_slots.h"
#include "lounge/portraits/render_boxes.h"
#include "lounge/score/page_score_progress.h"
#include "lounge/tanks/my_tank_selector.h"
#include "lounge/tanks/page_ability.h"
#include "platform/io/records.h"
#include "platform/scene/bindings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/scroll_view.h"
#include "presentation/appearance/appearance.h"

namespace hb {
namespace {

constexpr const char* kCloseButtonInvoke = "ButtonCloseVisible";
constexpr float kRowAlpha = 0.6F;
constexpr float kChestPunchScale = 1.27F;
constexpr float kChestPunchSeconds = 1.73F;
constexpr int kCloseSound = 0;

/// The player's record of a tank, made when the battle was the tank's first.
DataMyTank& OwnTank(uint8_t tank_id) {
    if (DataMyTank* own = FindRow(MyTankIO::data, &DataMyTank::tank_id, tank_id)) return *own;
    MyTankIO::data.push_back({.tank_id = tank_id});
    return MyTankIO::data.back();
}

size_t RayIndex(TypeTeam team) {
    switch (team) {
        case TypeTeam::B: return 1;
        case TypeTeam::C: return 2;
        case TypeTeam::D: return 3;
        default: return 0;
    }
}

void SetChildText(SceneObject& row, std::string_view child, const std::string& text) {
    row.FindDescendant(child)->GetComponent<Text>()->text = text;
}

/// Shows one reward's amount when it is above 0, and hides it otherwise.
bool ShowAmount(uint32_t amount, SceneObject& reward, Text& label) {
    reward.SetActive(amount > 0);
    if (amount > 0) label.text = ToText(amount);
    return amount > 0;
}

}  // namespace

void PageScore::Describe(Bindings& bind) {
    HB_FIELDS(bind, rowTemplate, pageScoreSummery, pageScoreStatistics, pageScoreProgress, pageScoreWaiting,
              scoreTransform, rewardLootbox, rewards, rewardGold, textGold, rewardGems, textGems, rewardEnergy,
              textEnergy, buttonClose, scrollRect, textTankName, textureRays);
    HB_ACTIONS(bind, Close, ShowSummery, ShowStatistics);
}

void PageScore::SetActive(bool value) { object->SetActive(value); }

void PageScore::OnEnable() {
    RenderBoxes::ClearAll();
    pageScoreWaiting->SetActive(true);
    CancelInvoke(kCloseButtonInvoke);
    Invoke(kCloseButtonInvoke, kCloseButtonDelay, [this] { ButtonCloseVisible(); });
    rewardLootbox->object->SetLocalScale(Vec3(1));
    for (const Ref<SceneObject>& part : {pageScoreStatistics, pageScoreSummery, rewardLootbox->object, rewards,
                                         rewardGold, rewardGems, rewardEnergy, buttonClose, scoreTransform}) {
        part->SetActive(false);
    }
    // Hidden at once as well, so that a result that arrives before the end of the frame lays out its rows alone.
    for (const Ref<SceneObject>& row : scoreTransform->Children()) row->SetActive(false);
    scoreTransform->DestroyChildren();
    portraits.clear();
    scrollRect->SetVerticalNormalizedPosition(1);
    pageScoreProgress->new_xp = 0;
    Fetch();
}

Task<> PageScore::Fetch() {
    const uint32_t serial = ++fetchSerial;
    const std::string battle = GameManager::battle_id;
    const auto text = co_await PostLounge({.path = "/score",
                                           .form = HttpForm().Add("battle_id", battle),
                                           .errorSuffix = " PageScore.Fetch()",
                                           .giveUpText = "Error: PageScore.Fetch() - too many attempts"});
    if (!text || !IsAlive()) co_return;
    if (text->empty()) {
        Debug::LogWarning("EMPTY SCORES - battle_id: " + battle);
        if (serial == fetchSerial && object->IsActive()) Close();
        co_return;
    }
    // A body that is no result at all is taken as an empty one.
    std::optional<DataScore> read;
    try {
        read = ReadJson<DataScore>(Json::Parse(*text));
    } catch (const JsonError& error) {
        LogBadReply("PageScore.Fetch()", error.what());
    }
    if (!read) {
        if (serial == fetchSerial && object->IsActive()) Close();
        co_return;
    }
    const DataScore& score = *read;
    if (!score.msg.empty()) {
        Debug::Log(score.msg);
        if (serial != fetchSerial) co_return;
        pageScoreWaiting->SetActive(false);
        ButtonCloseVisible();
        co_return;
    }

    // A battle is credited by the first result that arrives for it, whichever opening asked for it.
    const bool credits = creditedBattle != battle;
    if (credits) {
        creditedBattle = battle;
        if (score.myLoots && MyLootSlots::Instance) {
            MyLootSlots::Instance->Refresh(score.myLoots);
        } else if (score.myLoots) {
            MyLootIO::data = *score.myLoots;
        }
        for (const DataScoreStats& entry : score.stats) {
            if (entry.me) Credit(entry);
        }
    }
    // A result that arrives after the page was closed has nobody to count it up, so its XP goes in at once.
    if (!object->IsActive()) {
        CreditXp();
        co_return;
    }
    if (serial != fetchSerial) co_return;

    std::vector<Ref<SceneObject>> rows;
    std::optional<size_t> own;
    for (const DataScoreStats& entry : score.stats) {
        if (entry.me) {
            ShowRewards(entry);
            own = rows.size();
        }
        rows.push_back(AddRow(entry));
    }
    pageScoreSummery->SetActive(true);
    pageScoreStatistics->SetActive(true);
    scoreTransform->SetActive(true);
    if (own) ShowOwnTeam(score.stats, rows, *own);
    pageScoreWaiting->SetActive(false);
    ButtonCloseVisible();
}

void PageScore::ShowOwnTeam(const std::vector<DataScoreStats>& stats, const std::vector<Ref<SceneObject>>& rows,
                            size_t own) {
    // The list opens at its top, or as near to it as shows the player's own row and the team-mates listed next to it
    // whole: a team that ranks low would otherwise open with the own row last in sight and its mates out of it, as
    // though the list ended there.
    const auto mate = [&](size_t index) { return stats[index].team == stats[own].team; };
    size_t first = own;
    size_t last = own;
    while (first > 0 && mate(first - 1)) --first;
    while (last + 1 < rows.size() && mate(last + 1)) ++last;
    scrollRect->ScrollIntoView(*rows[first], *rows[last]);
    // A team taller than the list still shows the own row.
    scrollRect->ScrollIntoView(*rows[own]);
}

void PageScore::Credit(const DataScoreStats& me) {
    DataUser credited = Data::user;
    credited.gold += me.gold;
    credited.gems += me.gems;
    credited.energy += me.energy;
    // A rank that the battle brought opens shop sections and lounge pages: those who show them follow the record.
    if (static_cast<int32_t>(me.bit) > 0) credited.bit = me.bit;
    Data::SetUser(std::move(credited));
    OwnTank(me.tank_id);
    // XP still held for another battle, whose page was opened again before it closed, goes in now.
    CreditXp();
    pendingXp = me.xp;
    pendingXpTank = me.tank_id;
    Data::walletChanged.Raise();
}

void PageScore::CreditXp() {
    if (pendingXp == 0) return;
    OwnTank(pendingXpTank).xp += pendingXp;
    Data::user.xp += pendingXp;
    pendingXp = 0;
}

void PageScore::ShowRewards(const DataScoreStats& me) {
    myTank_id = me.tank_id;
    textTankName->text = RowById(TankIO::data, me.tank_id).name;
    // The bar starts from before this battle: the XP it brought goes in on closing.
    pageScoreProgress->tankXP = OwnTank(me.tank_id).xp;
    bool any = false;
    any |= ShowAmount(me.gold, *rewardGold, *textGold);
    any |= ShowAmount(me.gems, *rewardGems, *textGems);
    any |= ShowAmount(me.energy, *rewardEnergy, *textEnergy);
    rewards->SetActive(any);
    ShowChest(me.loot);
    pageScoreProgress->new_xp = me.xp;
    pageScoreProgress->new_gold = me.gold;
    pageScoreProgress->goldScale = static_cast<float>(me.gold) / PageScoreProgress::kGoldFrames;
}

void PageScore::ShowChest(uint8_t loot) {
    if (loot == 0) return;
    rewardLootbox->LoadSprite(ChestPicture(loot));
    rewardLootbox->object->SetActive(true);
    if (!Tween::IsRunning(_leadLootBoxID)) {
        _leadLootBoxID =
            Tween::Scale(rewardLootbox->object, kChestPunchScale, kChestPunchSeconds).SetEase(Ease::Punch).Id();
    }
}

Ref<SceneObject> PageScore::AddRow(const DataScoreStats& entry) {
    DataSkin skin = Appearance::UnpackSkin(entry.skin);
    skin.tank_id = entry.tank_id;
    const Ref<SceneObject> row = rowTemplate.Instantiate(scoreTransform.Get());
    row->GetComponent<Image>()->color = GameX::GetTeamColor(entry.team, kRowAlpha);
    portraits.push_back({row->FindDescendant("ImageTank")->GetComponent<RawImage>(), skin});
    SetChildText(*row, "TextUsername", entry.username);
    SetChildText(*row, "TextTankName", RowById(TankIO::data, entry.tank_id).name);
    SetChildText(*row, "TextTakedowns", ToText(entry.takedowns));
    SetChildText(*row, "TextDeaths", ToText(entry.deaths));
    SetChildText(*row, "TextXP", ToText(entry.xp));
    SetChildText(*row, "TextDamage", ToText(entry.damage));
    SetChildText(*row, "TextHealing", ToText(entry.healing));
    const Ref<SceneObject> ray = row->FindDescendant("ImageRayMe");
    ray->SetActive(entry.me);
    if (entry.me && !textureRays.empty()) {
        ray->GetComponent<Image>()->LoadSprite(textureRays[std::min(RayIndex(entry.team), textureRays.size() - 1)]);
    }
    return row;
}

void PageScore::OnUpdate() {
    const bool loungeShown = CanvasLounge::Instance && CanvasLounge::Instance->object->IsActive();
    if (portraits.empty() || !loungeShown || !RenderBoxes::allDone) return;
    for (const Portrait& portrait : std::exchange(portraits, {})) {
        if (!portrait.image) continue;
        const Ref<RenderBox> box = RenderBoxes::Set(portrait.skin, BitRenderBox::GenericIcon);
        portrait.image->texture = box ? box->Picture() : nullptr;
    }
}

void PageScore::ButtonCloseVisible() {
    CancelInvoke(kCloseButtonInvoke);
    buttonClose->SetActive(true);
    if (MyLootSlots::Instance) MyLootSlots::Instance->LootBoxPunch();
}

void PageScore::ShowSummery() { pageScoreSummery->SetActive(true); }

void PageScore::ShowStatistics() { pageScoreStatistics->SetActive(true); }

void PageScore::Close() {
    CreditXp();
    if (PageAbility::Instance) PageAbility::Instance->SetPlayerStats();
    Audio2D::PlayOneShot(kCloseSound);
    CanvasManager::swipeDirection = SwipeDirection::Idle;
    CanvasLounge::Untouched();
    if (MyTankSelector::Instance) {
        MyTankSelector::Instance->SetActive(true);
        MyTankSelector::Instance->Refresh();
    }
    SetActive(false);
}

}  // namespace hb
