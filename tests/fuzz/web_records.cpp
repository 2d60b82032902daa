// The web API's replies and the cache files written from them. A reply or a file that does not fit its record must be
// refused with an exception, which the loaders turn into a fetch or an offline note; one that is read must be saved
// to a cache file that reads back to the very same record, or the next start would lose it.
//
// The first byte picks the record and whether the rest is a reply (JSON) or a cache file (CBOR).
#include <string_view>

#include "core/data/data_game.h"
#include "core/data/data_user.h"
#include "core/tables/tables.h"
#include "platform/io/cache_serializer.h"
#include "tests/fuzz/require.h"
#include "tests/support/test_environment.h"

namespace hb {
namespace {

template <class T>
void ReadAndCache(std::string_view bytes, bool isCacheFile) {
    T value;
    try {
        value = isCacheFile ? FromCacheBytes<T>(bytes) : ReadJson<T>(Json::Parse(bytes));
    } catch (const std::exception&) {
        return;
    }
    const std::string saved = ToCacheBytes(value);
    T reread;
    try {
        reread = FromCacheBytes<T>(saved);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        Require(false, "a cache file that the game wrote reads back");
    }
    Require(ToCacheBytes(reread) == saved, "a cache file reads back to the record that it was written from");
}

using Reader = void (*)(std::string_view, bool);

constexpr Reader kReaders[] = {
    ReadAndCache<std::vector<DataAbility>>,
    ReadAndCache<std::vector<DataSubAbility>>,
    ReadAndCache<std::vector<DataArena>>,
    ReadAndCache<std::vector<DataPrefab>>,
    ReadAndCache<std::vector<DataCard>>,
    ReadAndCache<std::vector<DataLoot>>,
    ReadAndCache<std::vector<DataPalette>>,
    ReadAndCache<std::vector<DataShop>>,
    ReadAndCache<std::vector<DataSkin>>,
    ReadAndCache<std::vector<DataTank>>,
    ReadAndCache<std::vector<DataLevelPlayer>>,
    ReadAndCache<std::vector<DataLevelTank>>,
    ReadAndCache<std::vector<DataLevelCard>>,
    ReadAndCache<std::vector<DataMyLoot>>,
    ReadAndCache<std::vector<DataMyTank>>,
    ReadAndCache<DataMyCard>,
    ReadAndCache<DataMyLoot>,
    ReadAndCache<DataMyTankXpAbility>,
    ReadAndCache<DataUser>,
    ReadAndCache<DataGame>,
};

}  // namespace
}  // namespace hb

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    hb::PrepareTestEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace hb;
    if (size == 0) return 0;
    constexpr size_t kCount = std::size(kReaders);
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    kReaders[data[0] % kCount](rest, (data[0] / kCount) % 2 == 1);
    return 0;
}
