#include "core/tables/tables.h"

#include "platform/io/cache_serializer.h"
#include "platform/io/records.h"

namespace hb {

template <class T>
void GetJSON<T>::ReadReply(std::string_view json) {
    data = ReadJson<T>(Json::Parse(json));
}

template <class T>
void GetJSON<T>::ReadCache(std::string_view bytes) {
    data = FromCacheBytes<T>(bytes);
}

template <class T>
std::string GetJSON<T>::WriteCache() const {
    return ToCacheBytes(data);
}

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

}  // namespace hb
