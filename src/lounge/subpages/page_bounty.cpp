#include "lounge/subpages/page_bounty.h"

#include "core/data/data.h"
#include "core/shell/canvas_lounge.h"
#include "core/shell/canvas_manager.h"
#include "lounge/chests/page_loot_box.h"
#include "lounge/tanks/my_tank_selector.h"
#include "platform/io/local_store.h"
#include "platform/scene/bindings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace hb {
namespace {

constexpr float kCarouselFadeSeconds = 0.17F;
/// The shop day on which the chest was last had, and the account that had it.
constexpr const char* kHadOnDayKey = "BountyHadOnDay";
constexpr const char* kHadByKey = "BountyHadBy";

}  // namespace

void PageBounty::Describe(Bindings& bind) {
    HB_FIELDS(bind, pageMyLoot, buttonClaim, textHad);
    HB_ACTIONS(bind, GoldLootBox);
}

bool PageBounty::HadToday() {
    return Data::HasUser() && LocalStore::GetInt(kHadOnDayKey, -1) == Data::game.gm &&
           LocalStore::GetString(kHadByKey) == Data::user._id;
}

void PageBounty::Had(const std::string& note) {
    LocalStore::SetInt(kHadOnDayKey, Data::game.gm);
    LocalStore::SetString(kHadByKey, Data::user._id);
    hadNote = note;
}

// The page offers the chest until the server has given or refused today's, and then says so in place of its button:
// a new shop day offers it again.
void PageBounty::ShowState() {
    const bool had = HadToday();
    if (buttonClaim) buttonClaim->SetActive(!had);
    if (textHad) {
        textHad->text = hadNote.empty() ? kHadToday : hadNote;
        textHad->object->SetActive(had);
    }
}

// The own-tank carousel would cover the page's heading and back button, so it goes as it does for the eternal page.
void PageBounty::OnEnable() {
    if (MyTankSelector::Instance) MyTankSelector::Instance->Fade(false, kCarouselFadeSeconds);
    ShowState();
}

void PageBounty::GoldLootBox() {
    if (!pageMyLoot) pageMyLoot = PageLootBox::Instance;
    if (!pageMyLoot || claim != Claim::None) return;
    CanvasManager::LockSwipe();
    claim = Claim::Asked;
    pageMyLoot->OpenLootBox(kChestId, kMaterial);
}

void PageBounty::OnUpdate() {
    // A chest that closes, or a claim that is refused, brings the carousel back while the page is still up.
    const Ref<MyTankSelector> carousel = MyTankSelector::Instance;
    if (carousel && carousel->canvasGroup && carousel->canvasGroup->interactable) {
        carousel->Fade(false, kCarouselFadeSeconds);
    }
    const bool dealing = pageMyLoot && pageMyLoot->object->IsActive();
    if (claim == Claim::Asked && dealing) {
        claim = Claim::Dealing;
        Had("");
    }
    // A refused or failed claim lets the lounge go, but the page is still open and holds it. A refusal is the
    // server's word that today's chest has been had.
    if (claim == Claim::Asked && !dealing && pageMyLoot && !pageMyLoot->requesting) {
        claim = Claim::None;
        CanvasManager::LockSwipe();
        if (!PageLootBox::refusal.empty()) Had(PageLootBox::refusal);
        ShowState();
        return;
    }
    if (claim != Claim::Dealing || dealing) return;
    claim = Claim::None;
    if (CanvasLounge::Instance) CanvasLounge::Instance->CloseActiveSubPage();
}

}  // namespace hb
