/*
 * Builds a scrolling row of tank entries and keeps it in step with the player's record. Refresh
 * empties the row and fills it again through AddTank, which also works alone to add one tank to a
 * row that is already there. Fetch gets a new record from the web API and ends in Refresh.
 * playableTanks holds the order and myTankSelectors finds the entry of a tank id, so Refresh
 * clears both at the same time.
 */
#include "lounge/tanks/my_tank_selector.h"

#include "core/data/data.h"
#include "core/logging/debug.h"
#include "core/login/login.h"
#include "core/shell/canvas_hack.h"
#include "core/tables/tables.h"
#include "core/web/lounge_reply.h"
#include "core/web/lounge_request.h"
#include "lounge/portraits/render_boxes.h"
#include "lounge/tanks/my_tank_select_menu.h"
#include "platform/scene/bindings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/scroll_view.h"
#include "presentation/appearance/appearance.h"

namespace hb {
namespace {

constexpr float kFadeOutSeconds = 0.09F;
constexpr float kScrollSeconds = 0.16F;

}  // namespace

void MyTankSelector::Describe(Bindings& bind) {
    HB_FIELDS(bind, tankSelectMenu, canvasGroup, scrollRect, contentTransform, scrollSize);
    HB_ACTIONS(bind, Previous, Next, Refresh, Fetch);
}

void MyTankSelector::OnCreate() {
    Instance = this;
    Appearance::LoadMySelectedSkin();
    CanvasHack::MyTankSelector(Rect::Of(object));
    object->SetActive(false);
}

void MyTankSelector::SetActive(bool value) {
    if (!canvasGroup) return;
    canvasGroup->interactable = value;
    canvasGroup->blocksRaycasts = value;
    object->SetActive(value);
}

// Input follows value at once, while the alpha takes its time. The content is switched on before a
// fade-in starts and switched off only when a fade-out has ended, so that it stays visible for the
// whole tween. A fade-out ignores time and uses kFadeOutSeconds.
void MyTankSelector::Fade(bool value, float time) {
    canvasGroup->interactable = value;
    canvasGroup->blocksRaycasts = value;
    if (value) {
        contentTransform->object->SetActive(true);
        Tween::Alpha(canvasGroup, 1, time);
    } else {
        Tween::Alpha(canvasGroup, 0, kFadeOutSeconds).OnComplete(this, [this] {
            contentTransform->object->SetActive(false);
        });
    }
}

// With the default step of 160, Previous adds 160 to the content's x and Next takes 160 away.
void MyTankSelector::Previous() { Scroll(scrollSize); }
void MyTankSelector::Next() { Scroll(-scrollSize); }

void MyTankSelector::Scroll(float by) {
    Tween::AnchoredPosition(contentTransform, contentTransform->AnchoredPosition() + Vec2(by, 0), kScrollSeconds);
}

void MyTankSelector::Refresh() {
    // The entries' portraits are taken for as long as they are shown: give them back before the entries go.
    for (const auto& [tankId, entry] : myTankSelectors) {
        if (entry && entry->box) entry->box->Clear();
    }
    // The map has to be empty before AddTank runs, because AddTank returns early for an id it
    // finds there and the new row would stay empty.
    myTankSelectors.clear();
    playableTanks.clear();
    contentTransform->object->DestroyChildren();

    // Free tanks come first, then the purchased ones that are not among them: free 3 and 7 with
    // purchased 7 and 9 give 3, 7, 9.
    playableTanks = Data::game.freeToPlay;
    for (const DataMyTank& tank : MyTankIO::data) {
        if (tank.purchased && std::ranges::count(playableTanks, tank.tank_id) == 0)
            playableTanks.push_back(tank.tank_id);
    }
    // The loop runs over a copy, since AddTank can push onto playableTanks and that may invalidate
    // iterators into it.
    for (const uint8_t tankId : std::vector(playableTanks)) AddTank(tankId, false);
}

void MyTankSelector::AddTank(uint8_t tank_id, bool fromShop) {
    if (const auto existing = myTankSelectors.find(tank_id); existing != myTankSelectors.end()) {
        if (existing->second) existing->second->imageFreeToday->SetActive(false);
        return;
    }
    if (FindRow(TankIO::data, &DataTank::id, tank_id) == nullptr) {
        Debug::LogWarning("TankData was not found Id: " + ToText(tank_id));
        return;
    }

    const DataSkin skin = Appearance::GetMySelectedSkin(tank_id);
    // The entry is made inactive and activated as the last step, so that anything it runs on
    // activation finds its fields filled.
    const Ref<SceneObject> made = tankSelectMenu.InstantiateInactive(contentTransform->object.Get());
    const Ref<MyTankSelectMenu> entry = made->GetComponent<MyTankSelectMenu>();
    entry->tank_id = tank_id;
    entry->box = RenderBoxes::Set(skin, BitRenderBox::MyTankSelector);
    if (entry->box) entry->imageTank->texture = entry->box->Picture();

    entry->imageProgression->fillAmount = MyTankSelectMenu::kFillStart;
    entry->fillAmount = 0;
    // A tank without a record shows level 1 and an empty fill, and gets a record below so that
    // later lookups find one.
    uint8_t level = 1;
    if (const DataMyTank* own = FindRow(MyTankIO::data, &DataMyTank::tank_id, tank_id)) {
        level = LevelTankIO::LevelFromXp(own->xp);
        entry->fillAmount = LevelTankIO::FillrateFromXp(own->xp);
        if (own->purchased) entry->imageFreeToday->SetActive(false);
    } else {
        MyTankIO::data.push_back({.tank_id = tank_id});
    }
    if (fromShop) entry->imageFreeToday->SetActive(false);
    entry->textLevel->text = ToText(level);
    myTankSelectors[tank_id] = entry;
    // Calls from Refresh find the id listed already; a tank added on its own goes to the end.
    if (std::ranges::count(playableTanks, tank_id) == 0) playableTanks.push_back(tank_id);
    made->SetActive(true);
}

Task<> MyTankSelector::Fetch() {
    if (!Login::loggedIn) co_return;
    const auto text = co_await PostLounge({.path = "/tank",
                                           .errorSuffix = "MyTankSelectorContent.Fetch()",
                                           .giveUpText = "Error: MyTankSelector.Fetch() - too many attempts"});
    // The component may have been destroyed during the wait, so this comes before any member is
    // touched. Every early return leaves the row as it was.
    if (!text || !IsAlive()) co_return;
    const auto reply = ReadLoungeReply(*text, "MyTankSelector.Fetch()");
    if (!reply) co_return;
    if (MergeUserReply(*reply, "MyTankSelector.Fetch()")) Refresh();
}

}  // namespace hb
