#include "lounge/chests/page_loot_box.h"

#include "core/data/data.h"
#include "core/logging/debug.h"
#include "core/shell/canvas_hack.h"
#include "core/shell/canvas_lounge.h"
#include "core/shell/canvas_manager.h"
#include "core/tables/tables.h"
#include "core/web/lounge_reply.h"
#include "core/web/lounge_request.h"
#include "lounge/chests/loot_cards.h"
#include "lounge/chests/my_loot_slots.h"
#include "lounge/menus/start_side_menu.h"
#include "lounge/portraits/render_boxes.h"
#include "lounge/tanks/my_tank_selector.h"
#include "lounge/tanks/page_ability.h"
#include "lounge/wealth/wealth_bar.h"
#include "platform/async/clock.h"
#include "platform/io/records.h"
#include "platform/math/color.h"
#include "platform/render/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/render/camera_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/bindings.h"
#include "platform/scene/frame_loop.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"

namespace hb {
namespace {

constexpr const char* kFadeCardsLeftInvoke = "FadeCardsLeft";
constexpr const char* kCloseInvoke = "Close";
constexpr float kFadeCardsLeftDelay = 0.71F;
constexpr float kCloseDelay = 1.7F;
constexpr float kFirstTickDelay = 0.11F;
constexpr float kAbilityTickSeconds = 0.09F;
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr float kStepsPunchScale = 1.3F;
constexpr float kStepsPunchSeconds = 0.6F;
constexpr float kGoldImageY = 11;
constexpr float kAbilityImageY = 35;
constexpr const char* kChestRendererTag = "LootBox";
/// The chest's square fills what the card display, down to its upgrade line, leaves between it and the cards-left
/// counter, within these sides, and rises to the middle of that room where the whole display leaves more than the
/// chest needs: the open lid, which reaches the top of the square, never lies under the display's texts. On short
/// screens the display shrinks, down to `kLeastCardScale`, to leave the chest at least `kChestWantedSide`.
constexpr float kCardDisplayTop = 10;
constexpr float kCardDisplayHeight = 660;
constexpr float kChestBottom = 96;
constexpr float kChestMinSide = 240;
constexpr float kChestWantedSide = 300;
constexpr float kChestMaxSide = 500;
constexpr float kLeastCardScale = 0.75F;
/// Where the interface camera waits while the page covers the lounge.
constexpr Vec3 kOpeningCameraPosition{0, 430, 1600};

void PlaceY(Ref<SceneObject> target, float y) { Rect::Of(target)->SetAnchoredPosition({0, y}); }

}  // namespace

void PageLootBox::Describe(Bindings& bind) {
    HB_FIELDS(bind, materials, lootBox3D, chestCamera, chestView, animator, cameraUI, cameraFx, item, textTitle,
              cardName, cardType, textType, textHeader, cardImage, cardFrame, imageStars, imageTank, rareFX, epicFX,
              legendaryFX, steps, stepsBar, stepsArrow, stepsCount, textNew, stack, textStack, stepsGold, textStepsGold,
              textCardLeft, textCardLeftParent, textCardCanvasGroup, canvasGroup);
    HB_ACTIONS(bind, NextItem, Skip);
}

void PageLootBox::OnCreate() {
    Instance = this;
    _meshRenderer.clear();
    if (lootBox3D) {
        for (const Ref<MeshRenderer>& renderer : lootBox3D->GetComponentsInChildren<MeshRenderer>(Inactive::Include)) {
            if (renderer->object->tag == kChestRendererTag) _meshRenderer.push_back(renderer);
        }
    }
    if (chestView && chestCamera) chestView->texture = chestCamera->targetTexture;
    if (CanvasHack::HasNotch() && animator) {
        // The whole stage moves below the notch, like the wealth bar above it.
        const Ref<Rect> stage = Rect::Of(animator->object->Parent());
        stage->SetSizeDelta(stage->SizeDelta() - Vec2(0, CanvasHack::kNotch));
        stage->SetAnchoredY(stage->AnchoredPosition().y - CanvasHack::kNotch / 2);
    }
    object->SetActive(false);
}

void PageLootBox::PlaceChest() {
    const Ref<Rect> chest = Rect::Of(animator->object);
    const float height = Rect::Of(animator->object->Parent())->Size().y;
    const float room = height - kCardDisplayTop - kChestBottom;
    const float scale = std::clamp((room - kChestWantedSide) / kCardDisplayHeight, kLeastCardScale, 1.0F);
    item->SetLocalScale(Vec3(scale));
    const float side = std::clamp(room - kCardDisplayHeight * scale, kChestMinSide, kChestMaxSide);
    chest->SetSizeDelta(Vec2(side));
    const float spare = room - kCardDisplayHeight * scale - side;
    chest->SetAnchoredY(kChestBottom + std::max(0.0F, spare / 2));
}

void PageLootBox::OnEnable() { CanvasManager::LockSwipe(); }

void PageLootBox::FindLoungeCamera() {
    if (!cameraUI && CanvasLounge::Instance) cameraUI = CanvasLounge::Instance->cameraUI;
    if (!cameraFx && cameraUI) cameraFx = cameraUI->object->GetComponent<HexagonFilter>();
}

void PageLootBox::MemoryStore() {
    loungeIndex = CanvasLounge::currentIndex;
    if (cameraUI) memoryCameraPosition = cameraUI->object->Position();
}

void PageLootBox::MemoryRestore() const {
    if (cameraUI) cameraUI->object->SetPosition(memoryCameraPosition);
}

void PageLootBox::OpenLootBox(const std::string& myLoot_id, uint8_t index) {
    materialIndex = index;
    OpenRequest(myLoot_id, 0, "/myLoot");
}

void PageLootBox::BuyLootBox(uint16_t id, uint8_t mat) {
    materialIndex = mat;
    OpenRequest("", id, "/shopLootBox");
}

void PageLootBox::OpenRewardBox(const std::string& myLoot_id, uint8_t index) {
    materialIndex = index;
    OpenRequest(myLoot_id, 0, "/award");
}

Task<> PageLootBox::OpenRequest(std::string _id, uint16_t id, std::string path) {
    refusal.clear();
    HttpForm form;
    if (_id.empty()) {
        form.Add("id", id);
    } else {
        form.Add("_id", _id).Add("action", "open");
    }
    requesting = true;
    const auto text = co_await PostLounge({.path = path,
                                           .form = std::move(form),
                                           .errorSuffix = " PageLootBox.OpenRequest()",
                                           .giveUpText = "Error: PageLootBox.OpenRequest(): too many attempts"});
    if (!IsAlive()) co_return;
    requesting = false;
    // Whatever went wrong, the lounge that the caller locked is given back, and nothing else changes.
    const auto giveUp = [] { CanvasManager::ReleaseSwipe(); };
    if (!text) co_return giveUp();
    if (text->empty()) {
        Debug::LogWarning("EMPTY PageLootBox.OpenRequest()");
        co_return giveUp();
    }
    // A refusal, a body that is no JSON object or a value that does not fit changes nothing either.
    const std::optional<Json> json = ReadLoungeReply(*text, "PageLootBox.OpenRequest()", [](std::string_view msg) {
        Debug::Log(msg);
        refusal = msg;
    });
    const std::optional<DataMyLoot> reply =
        json ? ReadReply<DataMyLoot>(*json, "PageLootBox.OpenRequest()") : std::nullopt;
    if (!reply) co_return giveUp();
    if (!HasChestBalances(*json)) {
        Debug::LogWarning("PageLootBox.OpenRequest() - the reply holds no chest");
        co_return giveUp();
    }
    if (!_id.empty() && MyLootSlots::Instance) MyLootSlots::Instance->RemoveSlot(_id);
    OpenLootBox(*reply, materialIndex);
}

void PageLootBox::OpenLootBox(const DataMyLoot& myLoot, uint8_t index) {
    materialIndex = index;
    CanvasManager::LockSwipe();
    if (!materials.empty()) {
        const MaterialPtr& material = materials[std::min<size_t>(materialIndex, materials.size() - 1)];
        for (const Ref<MeshRenderer>& renderer : _meshRenderer) renderer->SetMaterial(material);
    }
    closingInProcess = false;
    FindLoungeCamera();
    HideLounge();

    textCardLeftParent->SetActive(false);
    CancelInvoke(kFadeCardsLeftInvoke);
    CancelInvoke(kCloseInvoke);
    canvasGroup->interactable = true;
    canvasGroup->alpha = 1;
    object->SetActive(true);
    PlaceChest();
    if (cameraFx) cameraFx->SetEnabled(true);
    if (cameraUI) cameraUI->object->SetPosition(kOpeningCameraPosition);

    itemIndex = 0;
    isRunning = false;
    loot = myLoot;
    animator->SetTrigger("Open");
    UpdateLounge();
    NextItem();
}

void PageLootBox::HideLounge() {
    MemoryStore();
    const Ref<CanvasLounge> lounge = CanvasLounge::Instance;
    if (lounge) lounge->SetAnimation(false);
    const auto hidePage = [&](int index) {
        if (!lounge || static_cast<size_t>(index) >= lounge->canvasGroups.size()) return;
        const Ref<CanvasGroup> group = lounge->canvasGroups[index];
        group->interactable = false;
        group->alpha = 0;
    };
    // The strip goes away whole, not only faded out: the lounge fades it back in whenever a page of its own comes up.
    if (MyTankSelector::Instance) {
        MyTankSelector::Instance->Fade(false, 0);
        MyTankSelector::Instance->SetActive(false);
    }
    if (loungeIndex == CanvasLounge::kStartPage) {
        hidePage(CanvasLounge::kStartPage);
    } else {
        hidePage(CanvasLounge::kShopPage);
        hidePage(loungeIndex);
    }
    if (CanvasManager::loungeMenu) CanvasManager::loungeMenu->SetActive(false);
    if (WealthBar::Instance) WealthBar::Instance->SetActive(true);
    if (StartSideMenu::Instance) StartSideMenu::Instance->SetActive(false);
    // The settings lead to pages that bring the lounge's menus back when they close, over the cards.
    if (CanvasManager::settings) CanvasManager::settings->SetActive(false);
}

void PageLootBox::UpdateLounge() {
    if (loot.cards.empty()) {
        Debug::LogWarning("Page.LootBox.loot.cards was null");
    } else {
        AddToOwnCards(loot.cards, MyCardIO::data.cards);
    }
    Data::user.gold = loot.gold;
    Data::user.gems = loot.gems;
    Data::user.energy = loot.energy;
    Data::walletChanged.Raise();
    if (PageAbility::Instance) PageAbility::Instance->Refresh();
}

void PageLootBox::NextItem() {
    // Tapping deals the cards, and a quick finger goes through them at its own pace; but each card, and the last one
    // before the chest closes, stays up long enough to be seen, so a burst of taps lets none go by unseen.
    if (itemIndex > 0 && Clock::Seconds() - cardDealtAt < kCardSeenSeconds) return;
    if (itemIndex < loot.cards.size()) {
        used = count = 0;
        stepChanged = 0;
        for (const Ref<SceneObject>& part : {textNew->object, stack, steps, stepsGold}) part->SetActive(false);
        activeCard = loot.cards[itemIndex];
        amount = activeCard.count;
        textStack->text = ToText(activeCard.count);

        const DataCard card = RowById(CardIO::data, activeCard.id);
        textTitle->text = card.name;
        cardName->text = card.name;
        textType->text = ToText(card.type);
        const CardKind kind = KindOf(card);
        if (kind == CardKind::Skin) {
            cardName->object->SetActive(true);
            textHeader->object->SetActive(false);
            cardImage->object->SetActive(false);
            cardType->text = "SKIN";
            cardName->text = RowById(TankIO::data, RowById(SkinIO::data, card.link_id).tank_id).name;
        } else if (kind == CardKind::Gold) {
            cardName->object->SetActive(false);
            textHeader->object->SetActive(true);
            textHeader->text = ToText(amount);
            imageTank->object->SetActive(false);
            cardType->text = "GOLD";
            cardImage->LoadSprite(kGoldCardPicture);
            PlaceY(cardImage->object, kGoldImageY);
        } else {
            cardName->object->SetActive(true);
            textHeader->object->SetActive(false);
            imageTank->object->SetActive(false);
            cardType->text = "ABILITY";
            LoadAbilityPicture(*cardImage, card);
            PlaceY(cardImage->object, kAbilityImageY);
        }
        if (kind != CardKind::Skin) cardImage->object->SetActive(true);

        SetAbility(card);
        SetFrame(card);
        SetModel(card);
        SetGold(card);

        if (itemIndex == 0) {
            Invoke(kFadeCardsLeftInvoke, kFadeCardsLeftDelay, [this] { FadeCardsLeft(); });
            item->SetActive(true);
        } else {
            animator->SetTrigger("Click");
        }
        textCardLeft->text = ToText(loot.cards.size() - itemIndex - 1);
        textCardLeftParent->SetActive(true);
        ++itemIndex;
        cardDealtAt = Clock::Seconds();
    } else if (!closingInProcess) {
        closingInProcess = true;
        canvasGroup->interactable = false;
        Tween::Alpha(textCardCanvasGroup, 0, 0.2F);
        animator->SetTrigger("Close");
        Invoke(kCloseInvoke, kCloseDelay, [this] { Close(); });
    }
}

void PageLootBox::Skip() {
    // The back key leaves the page at once and whole, card and hint included, rather than after the chest's closing
    // animation. The chest's contents were credited when it opened, so nothing is lost and nothing is given twice.
    if (!object->IsActive()) return;
    itemIndex = static_cast<uint16_t>(loot.cards.size());
    closingInProcess = true;
    isRunning = false;
    CancelInvoke(kCloseInvoke);
    Close();
}

void PageLootBox::FadeCardsLeft() { Tween::Alpha(textCardCanvasGroup, 1, 0.3F); }

void PageLootBox::SetAbility(const DataCard& card) {
    if (!HasAny(card.type, TypeCard::Ability)) return;
    isRunningDelay = kAbilityTickSeconds;
    textNew->text = "Upgrade Available";
    used = count = 0;
    stack->SetActive(true);
    const DataMyCards* own = FindRow(MyCardIO::data.cards, &DataMyCards::id, card.id);
    const AbilityBarStart start = AbilityBarStartOf(own ? std::optional(*own) : std::nullopt, activeCard.count);
    count = start.needed;
    used = start.used;
    isRunning = true;
    isRunningTimer = Time::Now() + kFirstTickDelay;
    steps->SetActive(true);
    UpdateSteps(used, count);
}

void PageLootBox::UpdateSteps(uint32_t myUsed, uint32_t myCount) {
    if (myUsed < myCount) {
        if (stepChanged == 0) {
            stepChanged = 1;
            stepsBar->color = stepsArrow->color = kBlue;
        }
        stepsBar->fillAmount = static_cast<float>(myUsed) / static_cast<float>(myCount);
    } else if (stepChanged < 2) {
        stepChanged = 2;
        stepsBar->color = stepsArrow->color = kGreen;
        stepsBar->fillAmount = 1;
        textNew->object->SetActive(true);
        if (!Tween::IsRunning(_tweenPunchID)) {
            _tweenPunchID = Tween::Scale(steps, kStepsPunchScale, kStepsPunchSeconds).SetEase(Ease::Punch).Id();
        }
    }
    stepsCount->text = ToText(myUsed) + " / " + ToText(myCount);
}

void PageLootBox::SetFrame(const DataCard& card) {
    for (const Ref<SceneObject>& effect : {rareFX, epicFX, legendaryFX}) effect->SetActive(false);
    const std::optional<CardFrame> frame = FrameOf(card.type);
    if (!frame) return;
    cardFrame->LoadSprite(frame->frame);
    imageStars->LoadSprite(frame->stars);
    if (frame->effect == CardEffect::Rare) rareFX->SetActive(true);
    if (frame->effect == CardEffect::Epic) epicFX->SetActive(true);
    if (frame->effect == CardEffect::Legendary) legendaryFX->SetActive(true);
}

void PageLootBox::SetModel(const DataCard& card) {
    if (!HasAny(card.type, TypeCard::Skin)) return;
    const DataSkin skin = RowById(SkinIO::data, card.link_id);
    const Ref<RenderBox> box = RenderBoxes::Set(skin, BitRenderBox::LootBoxCardSkin);
    PlaceY(imageTank->object, SkinPortraitY(skin.tank_id));
    imageTank->texture = box ? box->Picture() : nullptr;
    imageTank->object->SetActive(true);
}

void PageLootBox::SetGold(const DataCard& card) {
    if (!HasAny(card.type, TypeCard::Gold)) return;
    steps->SetActive(false);
    stack->SetActive(false);
    stepsGold->SetActive(true);
    isRunningDelay = activeCard.count == 0 ? 1 : 1.0F / static_cast<float>(activeCard.count);
    // The new balance is stored already, so the counter starts from the one before the chest.
    used = Data::user.gold >= activeCard.count ? Data::user.gold - activeCard.count : 0;
    textStepsGold->text = ToText(used);
    isRunning = true;
    isRunningTimer = Time::Now() + kFirstTickDelay;
}

void PageLootBox::OnUpdate() {
    if (!isRunning || Time::Now() <= isRunningTimer) return;
    isRunningTimer = Time::Now() + isRunningDelay;
    if (HasAny(activeCard.type, TypeCard::Ability)) {
        if (amount > 0) {
            --amount;
            ++used;
            UpdateSteps(used, count);
        } else {
            isRunning = false;
        }
    } else if (HasAny(activeCard.type, TypeCard::Gold)) {
        if (count < amount) {
            ++count;
            ++used;
            textStepsGold->text = ToText(used);
        } else {
            isRunning = false;
        }
    }
}

void PageLootBox::Close() {
    MemoryRestore();
    item->SetActive(false);
    if (cameraFx) cameraFx->SetEnabled(false);
    canvasGroup->interactable = false;
    canvasGroup->alpha = 0;
    object->SetActive(false);
    RestoreLounge();
    // The taps that dealt the cards come fast, and the lounge's Battle button now lies under them.
    EventSystem::HoldPresses();
}

void PageLootBox::RestoreLounge() {
    if (MyTankSelector::Instance) MyTankSelector::Instance->SetActive(true);
    if (loungeIndex == CanvasLounge::kStartPage && MyTankSelector::Instance)
        MyTankSelector::Instance->Fade(true, 0.17F);
    // Always back, whichever page the chest was opened from; the page's own look follows below.
    if (StartSideMenu::Instance) StartSideMenu::Instance->SetActive(true);
    if (CanvasManager::loungeMenu) CanvasManager::loungeMenu->SetActive(true);
    if (CanvasManager::settings) CanvasManager::settings->SetActive(true);
    if (const Ref<CanvasLounge> lounge = CanvasLounge::Instance) {
        // Turning back shows the page to return to, and every page that the opening faded out, whole.
        lounge->RotateCameraAngleByIndex(loungeIndex, false, false);
        lounge->BypassFloatingBar(false);
    }
    CanvasManager::ReleaseSwipe();
}

}  // namespace hb
