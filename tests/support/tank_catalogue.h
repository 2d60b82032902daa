#pragma once

#include <string>

#include "app/component_types.h"
#include "core/tables/tables.h"
#include "platform/install.h"
#include "platform/io/build_info.h"
#include "platform/io/local_files.h"
#include "tests/support/temp_data_folder.h"

namespace hb {

/// The game's components, the stand-in's tanks, skins and palettes as the loaded tables, and an empty data folder.
class TankCatalogue {
public:
    TankCatalogue() {
        InstallPlatform();
        RegisterComponentTypes();
        Read("tanks", TankIO::data);
        Read("skins", SkinIO::data);
        Read("palettes", PaletteIO::data);
    }

    static DataSkin Skin(int id) { return RowById(SkinIO::data, id); }

    TempDataFolder folder;

private:
    template <class Rows>
    static void Read(const std::string& table, Rows& rows) {
        const auto path = std::filesystem::path(BuildInfo::kSourceFolder) / "standin/data" / (table + ".json");
        ReadContext context;
        FromJson(Json::Parse(LocalFiles::Read(path).value()), rows, context);
    }
};

}  // namespace hb
