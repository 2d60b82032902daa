/*
 * Dresses a card from the catalogue row of its card_id on creation: name, art, a frame by rarity,
 * and a still tank model if it is a skin card. The parts are found by their paths under the
 * object, and one that is missing is passed over.
 */
#include "lounge/tanks/card.h"

#include "core/tables/tables.h"
#include "platform/render/animation/animator.h"
#include "platform/scene/bindings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/appearance/appearance_palette.h"
#include "presentation/appearance/tank_model.h"

namespace hb {
namespace {

constexpr int kCardModelLevel = 1;

void ShowFrame(SceneObject& card, std::string_view child, const std::string& picture) {
    if (const Ref<SceneObject> frame = card.Find(child)) {
        if (const Ref<Image> image = frame->GetComponent<Image>()) image->LoadSprite(picture);
    }
}

}  // namespace

void Card::Describe(Bindings& bind) { HB_FIELDS(bind, card_id); }

void Card::OnCreate() {
    card = RowById(CardIO::data, card_id);
    if (const Ref<SceneObject> name = object->Find("Card/TextName")) {
        if (const Ref<Text> text = name->GetComponent<Text>()) text->text = card.name;
    }
    if (!card.image.empty()) ShowFrame(*object, "Card/Image", "Textures/Cards/" + card.image);
    // The first match wins, so a card flagged both Rare and Epic gets the blue frame. With none of
    // the three flags, the frame keeps the picture it has.
    if (HasAny(card.type, TypeCard::Rare)) {
        ShowFrame(*object, "Card/ImageFrame", "Textures/Cards/CardBlueBig");
    } else if (HasAny(card.type, TypeCard::Epic)) {
        ShowFrame(*object, "Card/ImageFrame", "Textures/Cards/CardPurpleBig");
    } else if (HasAny(card.type, TypeCard::Legendary)) {
        ShowFrame(*object, "ImageFrame", "Textures/Cards/CardOrangeBig");
    }
    if (HasAny(card.type, TypeCard::Skin)) Skin();
}

void Card::Skin() {
    // For a skin card, link_id is the id of a row in the skin table.
    const DataSkin skin = RowById(SkinIO::data, card.link_id);
    const Ref<SceneObject> holder = object->Find("Card/Model");
    if (!holder) return;
    // A card's model is small, so it always takes the plainer of the two model levels.
    const Ref<SceneObject> model = TankModel::CreateForDisplay(skin, kCardModelLevel, *holder);
    if (!model) return;
    // With its animator off, the model does not play its animations on the card.
    if (const Ref<Animator> animator = model->GetComponentInChildren<Animator>()) animator->SetEnabled(false);
    if (const Ref<AppearancePalette> palette = model->GetComponentInChildren<AppearancePalette>()) {
        palette->Set(skin.palette_id);
    }
}

}  // namespace hb
