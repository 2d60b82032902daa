#pragma once

#include <optional>

#include "standin/state/catalogue.h"

namespace hb::standin {

struct CardEdit {
    std::string _id;
    uint32_t type = 0;
};
HB_RECORD(CardEdit, _id, type)

/// The palettes in which one combination of tank, mesh and material exists as a skin.
struct SkinEdit {
    uint8_t tank_id = 0;
    uint8_t mesh_id = 0;
    uint8_t material_id = 0;
    std::vector<uint16_t> palette_id;
};
HB_RECORD(SkinEdit, tank_id, mesh_id, material_id, palette_id)

/// One save of an administrator. Saves are stored, and replayed over the data files at every start.
struct TableEdit {
    std::optional<CardEdit> card;
    /// Names its row by `_id` and carries the colours and surface values.
    std::optional<PaletteRow> palette;
    std::optional<SkinEdit> skins;
};
HB_RECORD(TableEdit, card, palette, skins)

/// Changes the rows and raises their tables' versions, or throws a Refusal and changes nothing.
void Apply(const TableEdit& edit, Catalogue& catalogue);

}  // namespace hb::standin
