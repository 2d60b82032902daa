/*
 * Runs the card editor, where an administrator changes a card's rarity. OnStart builds a tile for
 * each row of AdminCardIO, and AdminCard::Click puts one of them into selectedAdminCard. The
 * rarity buttons then change that tile's own copy, and the table row follows once Send has a
 * readable reply. Skin tiles get their portrait from the cache or from a render box, of which
 * there may be too few at a time, so the tiles are filled one after another.
 */
#include "devtools/editors/tool_card.h"

#include "core/shell/page_message_box.h"
#include "core/tables/tables.h"
#include "core/web/web_request.h"
#include "devtools/admin/admin_login.h"
#include "devtools/admin/admin_paths.h"
#include "devtools/admin/admin_save.h"
#include "devtools/admin/admin_tables.h"
#include "devtools/editors/admin_card.h"
#include "lounge/portraits/portrait_cache.h"
#include "lounge/portraits/portrait_framing.h"
#include "lounge/portraits/render_boxes.h"
#include "platform/io/log.h"
#include "platform/io/records.h"
#include "platform/scene/bindings.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/toggle.h"

namespace hb {
namespace {

constexpr int kRetryMs = 3000;
constexpr int kAttempts = 3;
constexpr int kPortraitPollMs = 101;
/// Frames, stars and every card's art.
constexpr const char* kCardFolder = "Textures/Cards/";
constexpr Color kLit{1, 235.0F / 255, 4.0F / 255, 1};
constexpr Color kUnlit{0.5F, 0.5F, 0.5F, 1};
// The bits that WithRarity clears before it sets the new one.
constexpr TypeCard kRarities = TypeCard::Common | TypeCard::Rare | TypeCard::Epic | TypeCard::Legendary;

// Hides the image when the name is refused or the sprite does not load, so no earlier art stays on
// show.
void ShowArt(Image& image, const std::string& name) {
    const std::optional<std::string> path = admin::ResourceIn(kCardFolder, name);
    image.object->SetActive(path && image.LoadSprite(*path));
}

}  // namespace

void ToolCard::Describe(Bindings& bind) {
    HB_FIELDS(bind, toolPalette, adminTankSelect, model, buttonCardCommon, buttonCardRare, buttonCardEpic,
              buttonCardLegendary, buttonSave, adminCardTemplate, contentCards, sceneBlock, toggleNonActive);
    HB_ACTIONS(bind, SetCardCommon, SetCardRare, SetCardEpic, SetCardLegendary, Save, ToggleNonActive, DeleteSkinCache,
               ToogleTool);
}

void ToolCard::OnCreate() {
    Instance = this;
    object->SetActive(false);
}

// The preview model and the tank picker are hidden while this editor is enabled; OnDisable brings
// them back.
void ToolCard::OnEnable() {
    if (model) model->SetActive(false);
    if (adminTankSelect) adminTankSelect->SetActive(false);
}

void ToolCard::OnDisable() {
    if (model) model->SetActive(true);
    if (adminTankSelect) adminTankSelect->SetActive(true);
}

void ToolCard::OnStart() {
    if (!AdminLogin::MaySave()) buttonSave->object->SetActive(false);
    CreateCards();
}

// The first match wins, in the order Rare, Epic, Legendary. A type with none of these bits, Common
// included, gets the green face at 250 gold.
CardFace ToolCard::FaceOf(TypeCard type) {
    if (HasAny(type, TypeCard::Rare)) return {"ShopCardBlue", "Stars2", 500};
    if (HasAny(type, TypeCard::Epic)) return {"ShopCardPurple", "Stars3", 1000};
    if (HasAny(type, TypeCard::Legendary)) return {"ShopCardOrange", "Stars4", 2000};
    return {"ShopCardGreen", "Stars1", 250};
}

// Replaces the rarity and keeps the other bits: Skin | Rare with Epic becomes Skin | Epic.
TypeCard ToolCard::WithRarity(TypeCard type, TypeCard rarity) { return (type & ~kRarities) | rarity; }

Task<> ToolCard::CreateCards() {
    sceneBlock->SetActive(true);
    // A copy, because the loop pauses at each co_await and a table changed meanwhile would
    // invalidate its iterators.
    const std::vector<DataCard> cards = AdminCardIO::data;
    for (const DataCard& card : cards) {
        const Ref<AdminCard> tile = CreateCard(card);
        if (!tile || !HasAny(tile->card.type, TypeCard::Skin)) continue;
        // A portrait that found no free box is tried again on the same tile, three times in all.
        for (int attempt = 1; attempt <= kAttempts; ++attempt) {
            const bool shown = SetSkinImage(*tile);
            // A success on the first or second try moves on at once. The third try is followed by
            // the wait either way, so a tile that finds no box holds up the next one for 9
            // seconds.
            if (shown && attempt < kAttempts) break;
            co_await Delay(kRetryMs);
            // The editor may have been destroyed during the wait, and its members with it.
            if (!IsAlive()) co_return;
            if (shown) break;
        }
    }
    sceneBlock->SetActive(false);
}

Ref<AdminCard> ToolCard::CreateCard(const DataCard& card) {
    const Ref<SceneObject> tileObject = adminCardTemplate.Instantiate(contentCards.Get());
    tileObject->name = std::to_string(card.id);
    const Ref<AdminCard> tile = tileObject->GetComponent<AdminCard>();
    const DataCard* row = FindRow(AdminCardIO::data, &DataCard::id, card.id);
    // Prefers the table's present row, as the caller's copy may be older by now.
    tile->card = row ? *row : card;
    tile->skin = RowById(AdminSkinIO::data, card.link_id);
    // Reads the tile's card and skin, so both are filled in above.
    SetCard(*tile);
    toolCards.push_back(tile);
    SetCardVisual(*tile);
    // Stays hidden until SetSkinImage has a picture for it.
    if (tile->imageTank) tile->imageTank->object->SetActive(false);
    return tile;
}

void ToolCard::SetCard(AdminCard& tile) {
    const DataCard& card = tile.card;
    if (HasAny(card.type, TypeCard::Skin)) {
        tile.textType->text = "Skin #" + std::to_string(tile.skin.palette_id);
        tile.textName->text = RowById(AdminTankIO::data, tile.skin.tank_id).name;
        tile.image->object->SetActive(false);
    } else if (HasAny(card.type, TypeCard::Ability)) {
        tile.textType->text = "ABILITY";
        tile.textName->text = card.name;
        // The ability's own image comes first; the card's image stands in when no ability has the
        // linked id.
        const DataAbility* ability = FindRow(AdminAbilityIO::data, &DataAbility::id, card.link_id);
        ShowArt(*tile.image, ability ? ability->image : card.image);
    } else {
        tile.textType->text = "Not Used";
        tile.textName->text = card.name;
        ShowArt(*tile.image, card.image);
    }
    // The tile is hidden, not left out: it stays in toolCards, where ToggleNonActive can show it.
    if (!card.active) tile.object->SetActive(false);
}

// Draws frame, stars and price from the rarity bits alone, so it can be called again after each
// change of type.
void ToolCard::SetCardVisual(AdminCard& tile) {
    const CardFace face = FaceOf(tile.card.type);
    tile.imageFrame->LoadSprite(kCardFolder + face.frame);
    tile.imageStars->LoadSprite(kCardFolder + face.stars);
    tile.goldCost = face.gold;
    tile.textGold->text = std::to_string(face.gold);
}

void ToolCard::SetButton(TypeCard type) {
    const std::array<std::pair<Ref<Button>, TypeCard>, 4> buttons{{{buttonCardCommon, TypeCard::Common},
                                                                   {buttonCardRare, TypeCard::Rare},
                                                                   {buttonCardEpic, TypeCard::Epic},
                                                                   {buttonCardLegendary, TypeCard::Legendary}}};
    // Lights the button whose bit the type has and greys the others.
    for (const auto& [button, bit] : buttons) {
        if (!button) continue;
        if (const auto light = button->object->GetComponent<Image>()) light->color = HasAny(type, bit) ? kLit : kUnlit;
    }
}

// Returns false just when no render box was free, which makes CreateCards try again. A tile
// without a portrait image counts as done.
bool ToolCard::SetSkinImage(AdminCard& tile) {
    if (!tile.imageTank) return true;
    Rect::Of(tile.imageTank->object)->SetAnchoredPosition({0, CardPortraitY(tile.skin.tank_id)});
    if (TexturePtr cached = PortraitCache::Load(tile.skin)) {
        tile.imageTank->texture = std::move(cached);
    } else {
        const Ref<RenderBox> box = RenderBoxes::Set(tile.skin, BitRenderBox::ToolCardSkin);
        if (!box) {
            Log::Info("Out of Render Boxes");
            return false;
        }
        tile.imageTank->texture = box->Picture();
        // Not awaited: the tile shows the box's picture at once and changes to its own texture
        // later.
        KeepPortrait(&tile, box);
    }
    tile.imageTank->object->SetActive(true);
    return true;
}

Task<> ToolCard::KeepPortrait(Ref<AdminCard> tile, Ref<RenderBox> box) {
    // The box is recycled once its render is written to the cache; the tile keeps that file, not the box's texture.
    const DataSkin skin = tile->skin;
    while (box && box->isUsed && box->object->IsActive()) {
        co_await Delay(kPortraitPollMs);
        if (!IsAlive() || !tile) co_return;
    }
    // If the cache has nothing, the tile keeps the picture it has.
    if (TexturePtr own = PortraitCache::Load(skin)) tile->imageTank->texture = std::move(own);
}

void ToolCard::ShowSaveIfAllowed() { buttonSave->object->SetActive(AdminLogin::MaySave()); }

// Changes the tile's copy and leaves the table row alone, which is what lets AdminCard::Click undo
// it.
void ToolCard::SetRarity(TypeCard rarity) {
    const Ref<AdminCard> tile = selectedAdminCard;
    if (!tile) return;
    tile->card.type = WithRarity(tile->card.type, rarity);
    SetCardVisual(*tile);
    SetButton(tile->card.type);
    ShowSaveIfAllowed();
}

void ToolCard::Save() {
    if (selectedAdminCard) Send();
}

Task<> ToolCard::Send() {
    const Ref<AdminCard> tile = selectedAdminCard;
    // The key becomes part of the address, so a missing tile or an unusable key ends the save
    // before anything is blocked or sent.
    const std::optional<std::string> segment = tile ? admin::PathSegment(tile->card._id) : std::nullopt;
    if (!segment) co_return Log::Error("ToolCard.Save() - the card has no usable key");
    // Blocked and hidden before the wait, so the same change is not sent twice. Each way out
    // below, except when the editor is gone, has to lift the block.
    sceneBlock->SetActive(true);
    buttonSave->object->SetActive(false);
    // Key and type are copied because the tile may change while the request is under way; the row
    // must later receive the type that was sent.
    const std::string key = tile->card._id;
    const TypeCard type = tile->card.type;
    HttpForm form;
    form.Add("type", static_cast<uint32_t>(type));
    form.Add("nounset", "1");
    const std::optional<std::string> reply = co_await admin::PostSave(
        WebRequest::To(AdminLogin::url + "/app/card/" + *segment, std::move(form), AdminLogin::authorization),
        "ToolCard.Save()");
    if (!IsAlive()) co_return;
    sceneBlock->SetActive(false);
    // Not saved: the tile keeps its change, so that it can be saved again.
    if (!reply) co_return ShowSaveIfAllowed();
    Log::Info(*reply);
    try {
        // Parsed just to find out whether the reply is a card; the result is dropped, and an
        // exception counts as a failed save.
        ReadJson<DataCard>(Json::Parse(*reply));
    } catch (const std::exception& error) {
        ShowSaveIfAllowed();
        admin::TellSaveFailed("The server's reply could not be read.");
        co_return Log::Error(std::string("ToolCard.Save() - unreadable reply: ") + error.what());
    }
    // Brings the row up to the sent type, so the next Click restores the new rarity and not the
    // old one.
    if (DataCard* row = FindRow(AdminCardIO::data, &DataCard::_id, key)) row->type = type;
    // With nothing selected, the rarity buttons and Save do nothing until a tile is pressed.
    selectedAdminCard = nullptr;
}

void ToolCard::ToggleNonActive() {
    const bool showAll = toggleNonActive && toggleNonActive->IsOn();
    for (const Ref<AdminCard>& tile : toolCards) {
        // Active cards stay visible whatever the toggle says; a missing toggle counts as off.
        if (tile) tile->object->SetActive(tile->card.active || showAll);
    }
}

void ToolCard::DeleteSkinCache() {
    std::error_code error;
    // The overload with an error code reports a failed removal there instead of throwing.
    std::filesystem::remove_all(PortraitCache::Folder(), error);
    if (PageMessageBox::Instance) {
        PageMessageBox::Instance->Show(
            {.title = "Deleting Cache", .message = "You need to reboot App", .buttonActive = {0}});
    }
}

void ToolCard::ToogleTool() {
    if (toolPalette) toolPalette->SetActive(true);
    object->SetActive(false);
}

}  // namespace hb
