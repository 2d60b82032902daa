#pragma once

#include <string>

#include "app/component_types.h"
#include "core/tables/tables.h"
#include "platform/install.h"
#include "platform/io/build_info.h"
#include "platform/io/local_files.h"
#include "tests/support/temp_data_folder.h"

namespace hb {

/// Fills a table from the stand-in's data.
template <class Table>
void LoadTable(Table& table, const std::string& name) {
    const auto path = std::filesystem::path(BuildInfo::kSourceFolder) / "standin/data" / (name + ".json");
    table = ReadJson<Table>(Json::Parse(LocalFiles::Read(path).value()));
}

/// The game's components, the stand-in's tanks, skins and palettes as the loaded tables, and an empty data folder.
class TankCatalogue {
public:
    TankCatalogue() {
        InstallPlatform();
        RegisterComponentTypes();
        LoadTable(TankIO::data, "tanks");
        LoadTable(SkinIO::data, "skins");
        LoadTable(PaletteIO::data, "palettes");
    }

    static DataSkin Skin(int id) { return RowById(SkinIO::data, id); }

    TempDataFolder folder;
};

}  // namespace hb
