/*
 * Applies an administrator's save to a catalogue: it finds the rows concerned, refuses what does
 * not fit them, changes them and publishes the tables again. Store calls Apply both for new saves
 * and when it replays stored ones, so the result may depend only on the edit and the catalogue.
 * Rows and their encoded JSON are held separately, hence a change to rows has to be followed by
 * Publish.
 */
#include "standin/state/table_edits.h"

#include <fmt/format.h>

#include "standin/state/json_text.h"
#include "standin/state/refusal.h"

namespace hb::standin {
namespace {

// Must come after the rows have changed, since it encodes them as they are now. `name` must be a
// table of the catalogue, or `at` throws.
void Publish(Catalogue& catalogue, const std::string& name, const auto& rows) {
    Catalogue::Table& table = catalogue.tables.at(name);
    table.json = Encode(rows);
    ++table.version;
}

void ApplyCard(const CardEdit& edit, Catalogue& catalogue) {
    CardRow* card = FindRow(catalogue.cards, &CardRow::_id, edit._id);
    if (!card) throw Refusal("There is no such card.");
    card->type = edit.type;
    Publish(catalogue, "cards", catalogue.cards);
}

// Taken by value, so that the fields an editor may not change can be filled in from the stored row
// before the whole row is overwritten.
void ApplyPalette(PaletteRow edit, Catalogue& catalogue) {
    PaletteRow* palette = FindRow(catalogue.palettes, &PaletteRow::_id, edit._id);
    if (!palette) throw Refusal("There is no such palette.");
    edit.id = palette->id;
    edit.active = palette->active;
    edit.colorTint = palette->colorTint;
    *palette = edit;
    Publish(catalogue, "palettes", catalogue.palettes);
}

/// A new skin comes with a common card, through which players can get it.
void AddSkin(const TankRow& tank, const SkinEdit& edit, uint16_t paletteId, Catalogue& catalogue) {
    // One number serves as skin id, card id and the card's link, so it must be free in both
    // tables: with highest ids 120 and 150 the new one is 151. Neither table may be empty, as
    // std::ranges::max needs an element.
    const uint16_t id = 1 + std::max(std::ranges::max(catalogue.skins, {}, &SkinRow::id).id,
                                     std::ranges::max(catalogue.cards, {}, &CardRow::id).id);
    catalogue.skins.push_back({fmt::format("skin{}", id), id, tank.id, edit.mesh_id, edit.material_id, paletteId});
    catalogue.cards.push_back(
        {fmt::format("card{}", id), true, id, tank.name, "", CardRow::kSkin | CardRow::kCommon, "", id});
}

void ApplySkins(const SkinEdit& edit, Catalogue& catalogue) {
    const TankRow* tank = FindRow(catalogue.tanks, &TankRow::id, edit.tank_id);
    if (!tank || std::ranges::count(tank->meshes, edit.mesh_id) == 0) throw Refusal("There is no such tank mesh.");
    for (const uint16_t id : edit.palette_id) {
        if (!FindRow(catalogue.palettes, &PaletteRow::id, id)) throw Refusal("There is no such palette.");
    }

    const auto inCombination = [&](const SkinRow& skin) {
        return skin.tank_id == edit.tank_id && skin.mesh_id == edit.mesh_id && skin.material_id == edit.material_id;
    };
    // Collected before anything changes, so that the refusals come while the catalogue is still
    // untouched. If the combination exists in palettes 1 and 2 and the edit lists 2 and 3, the
    // skin in 1 is dropped, 2 stays as it is and 3 is added.
    std::vector<uint16_t> dropped;
    for (const SkinRow& skin : catalogue.skins) {
        if (!inCombination(skin) || std::ranges::count(edit.palette_id, skin.palette_id) > 0) continue;
        if (skin.id == tank->skin_id) throw Refusal("A tank's default skin cannot be removed.");
        dropped.push_back(skin.id);
    }

    // Adding comes before dropping: a new id is then above the dropped ones, and the removal by id
    // below cannot hit a new skin.
    for (const uint16_t paletteId : edit.palette_id) {
        // Searched afresh for each palette, so one that is listed twice is added once.
        const bool exists = std::ranges::any_of(
            catalogue.skins, [&](const SkinRow& skin) { return inCombination(skin) && skin.palette_id == paletteId; });
        if (!exists) AddSkin(*tank, edit, paletteId, catalogue);
    }
    for (const uint16_t id : dropped) {
        std::erase_if(catalogue.skins, [&](const SkinRow& skin) { return skin.id == id; });
        // The type is checked too, because a card that is not a skin card may have the same
        // link_id.
        std::erase_if(catalogue.cards,
                      [&](const CardRow& card) { return (card.type & CardRow::kSkin) != 0 && card.link_id == id; });
    }
    Publish(catalogue, "skins", catalogue.skins);
    Publish(catalogue, "cards", catalogue.cards);
}

}  // namespace

void Apply(const TableEdit& edit, Catalogue& catalogue) {
    if (edit.card) ApplyCard(*edit.card, catalogue);
    if (edit.palette) ApplyPalette(*edit.palette, catalogue);
    if (edit.skins) ApplySkins(*edit.skins, catalogue);
}

}  // namespace hb::standin
