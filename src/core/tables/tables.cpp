/*
 * Supplies the conversions that `GetJSON` needs between a table and its JSON or cache bytes, and
 * compiles them for each listed table type. The loader calls them through its virtual methods, and
 * all of them work on the one static `data` of their type. `MyTankIO` adds a check across tables,
 * which tells the loader which cached ones lack rows for the player's tanks.
 */
#include "core/tables/tables.h"

#include "core/data/data.h"
#include "platform/io/cache_serializer.h"
#include "platform/io/records.h"

namespace hb {

template <class T>
void GetJSON<T>::ReadReply(std::string_view json) {
    // Parsing finishes before the assignment, so a throw leaves the old table in place.
    data = ReadJson<T>(Json::Parse(json));
}

template <class T>
bool GetJSON<T>::ReadCache(std::string_view bytes) {
    T table = FromCacheBytes<T>(bytes);
    // A game-data table without rows serves nobody: it is stale, whatever its version says.
    if constexpr (std::ranges::range<T>) {
        if (std::ranges::empty(table)) return false;
    }
    data = std::move(table);
    return true;
}

template <class T>
std::string GetJSON<T>::WriteCache() const {
    return ToCacheBytes(data);
}

// The member templates are defined in this source file alone, so a new table type needs a line
// here or its loader will not link.
template class GetJSON<std::vector<DataAbility>>;
template class GetJSON<std::vector<DataSubAbility>>;
template class GetJSON<std::vector<DataArena>>;
template class GetJSON<std::vector<DataPrefab>>;
template class GetJSON<std::vector<DataCard>>;
template class GetJSON<std::vector<DataLoot>>;
template class GetJSON<std::vector<DataPalette>>;
template class GetJSON<std::vector<DataShop>>;
template class GetJSON<std::vector<DataSkin>>;
template class GetJSON<std::vector<DataTank>>;
template class GetJSON<std::vector<DataLevelPlayer>>;
template class GetJSON<std::vector<DataLevelTank>>;
template class GetJSON<std::vector<DataLevelCard>>;
template class GetJSON<std::vector<DataMyLoot>>;
template class GetJSON<std::vector<DataMyTank>>;
template class GetJSON<DataMyCard>;

std::vector<Ref<TableLoader>> MyTankIO::StaleTables() const {
    std::vector<uint8_t> playable = Data::game.freeToPlay;
    for (const DataMyTank& tank : data) {
        if (tank.purchased) playable.push_back(tank.tank_id);
    }
    std::vector<Ref<TableLoader>> stale;
    const auto add = [&](Ref<TableLoader> table) {
        // A table that has been fetched in this run is left out even if the row is still missing;
        // otherwise `FinishAfter` would request it for ever. The count keeps two tanks with
        // missing skins from adding the skin table twice.
        if (table && table->FromCache() && std::ranges::count(stale, table) == 0) stale.push_back(std::move(table));
    };
    for (const uint8_t id : playable) {
        if (const DataTank* tank = FindRow(TankIO::data, &DataTank::id, id)) {
            // The skin can be checked only through the tank's row. If the row is missing, the tank
            // table is fetched first and the skin is looked up in the next round.
            if (FindRow(SkinIO::data, &DataSkin::id, tank->skin_id) == nullptr) add(SkinIO::instance);
        } else {
            add(TankIO::instance);
        }
    }
    return stale;
}

}  // namespace hb
