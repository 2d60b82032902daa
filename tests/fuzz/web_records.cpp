// The web API's replies and the cache files written from them, through the code that takes them in.
//
// - A table's reply goes to its loader with a version: "[]" leaves the table and its version as they were, a reply
//   that does not fit is refused and changes nothing, and one that is read is saved under its version, so that loading
//   that version again reads back the very same table from the cache.
// - A cache file that reads must write back to the same bytes, or the next start would lose it.
// - The lounge's replies go through the reply check and then their record: nothing but a refusal may come of a reply
//   that does not fit, and a refused merge or upgrade leaves the player's records as they were.
//
// The first byte picks the reader; for a table the second is the version. The rest is the reply or the file.
//
// HULLBREAK_FUZZ_SEEDS=<folder> writes the seeds, a reply and a cache file of each table (two rows of the stand-in's
// data) and a reply of each other kind, into the folder and stops.
#include <cstdlib>
#include <fstream>
#include <string_view>

#include "core/data/data.h"
#include "core/data/data_match.h"
#include "core/tables/tables.h"
#include "core/web/lounge_reply.h"
#include "game/match/game_manager.h"
#include "lounge/ads/ads_manager.h"
#include "lounge/shop/card_reply.h"
#include "lounge/tanks/ability_upgrade_frame.h"
#include "platform/io/build_info.h"
#include "platform/io/cache_serializer.h"
#include "platform/io/local_files.h"
#include "platform/io/local_store.h"
#include "tests/fuzz/require.h"
#include "tests/support/temp_data_folder.h"
#include "tests/support/test_environment.h"

namespace hb {
namespace {

/// The services that the readers report to, on an object that lives until the process ends.
struct Services {
    TempDataFolder folder;
    Ref<SceneObject> object = SceneObject::Create("Services");
    /// A dialog that is never shown, which needs none of its widgets.
    Ref<AbilityUpgrade_Frame> upgrade = Hidden()->AddComponent<AbilityUpgrade_Frame>();
    Ref<AdsManager> ads = object->AddComponent<AdsManager>();

    static Ref<SceneObject> Hidden() {
        const Ref<SceneObject> hidden = SceneObject::Create("UpgradeFrame");
        hidden->SetActive(false);
        return hidden;
    }
};
Services* services = nullptr;

template <class T>
bool SameBytes(const T& left, const T& right) {
    return ToCacheBytes(left) == ToCacheBytes(right);
}

template <class IO>
Ref<IO> Loader() {
    static const Ref<IO> loader = services->object->AddComponent<IO>();
    return loader;
}

template <class IO>
void LoadTable(std::string_view body, int32_t version) {
    const Ref<IO> loader = Loader<IO>();
    using T = std::remove_cvref_t<decltype(IO::data)>;
    const std::string name = loader->TableName();

    // The table and its cache before the reply: empty, under version 1.
    IO::data = T{};
    const std::string before = ToCacheBytes(IO::data);
    LocalStore::SetInt(name, 1);
    Require(LocalFiles::Write(loader->PathName(), before), "the cache file is written");

    loader->Accept(std::string(body), version);
    const int32_t stored = LocalStore::GetInt(name, TableLoader::kUncached);
    if (body == "[]") {
        Require(ToCacheBytes(IO::data) == before && stored == 1,
                "\"[]\" leaves the table and its version as they were");
        return;
    }
    // A negative version is never cached.
    if (version < 0) return;
    if (stored != version) {
        Require(ToCacheBytes(IO::data) == before, "a refused reply leaves the table as it was");
        return;
    }
    const std::string read = ToCacheBytes(IO::data);
    IO::data = T{};
    loader->Load(version);
    Require(ToCacheBytes(IO::data) == read, "a saved table loads back from the cache under its version");
}

template <class T>
void ReadCacheFile(std::string_view bytes) {
    T value;
    try {
        value = FromCacheBytes<T>(bytes);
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

/// A reply read as the lounge reads it: the reply check, then the record, and no exception either way.
template <class T>
void ReadLounge(std::string_view text) {
    if (const std::optional<Json> reply = ReadLoungeReply(std::string(text), "Fuzz")) {
        std::ignore = ReadReply<T>(*reply, "Fuzz");
    }
}

/// A reply that its reader parses itself, and whose failure it takes as a JsonError.
template <class T>
void ReadParsed(std::string_view text) {
    try {
        std::ignore = ReadJson<T>(Json::Parse(text));
    } catch (const JsonError&) {
    }
}

void MergeUser(std::string_view text) {
    const std::optional<Json> reply = ParseLoungeReply(std::string(text), "Fuzz");
    if (!reply) return;
    DataUser user = Data::user;
    if (!MergeReply(*reply, user, "Fuzz")) {
        Require(SameBytes(user, Data::user), "a refused merge leaves the player as they were");
    }
}

void Upgrade(std::string_view text) {
    const DataUser user = Data::user;
    const DataMyCard cards = MyCardIO::data;
    if (!services->upgrade->Apply(std::string(text))) {
        Require(SameBytes(user, Data::user) && SameBytes(cards, MyCardIO::data),
                "a refused upgrade leaves the player's records as they were");
    }
    Data::user = user;
    MyCardIO::data = cards;
}

void ReadAdAward(std::string_view text) { services->ads->Ready(std::string(text)); }

void AdChest(std::string_view text) {
    if (const std::optional<Json> reply = ReadLoungeReply(std::string(text), "Fuzz"); reply && reply->Find("lootBox")) {
        std::ignore = ReadReply<DataMyLoot>((*reply)["lootBox"], "Fuzz");
    }
}

void ReadMatchSettings(std::string_view text) {
    try {
        const Json settings = Json::Parse(text);
        if (settings.IsObject()) std::ignore = ReadJson<GameManager::Settings>(settings);
    } catch (const JsonError&) {
    }
}

/// Two rows of the stand-in's table, or one empty row of a table that the stand-in makes for each player.
template <class IO>
decltype(IO::data) SampleTable() {
    using T = std::remove_cvref_t<decltype(IO::data)>;
    const auto file =
        std::filesystem::path(BuildInfo::kSourceFolder) / "standin/data" / (Loader<IO>()->TableName() + ".json");
    if constexpr (requires(T rows) { rows.resize(2); }) {
        T rows(1);
        if (const std::optional<std::string> text = LocalFiles::Read(file)) rows = ReadJson<T>(Json::Parse(*text));
        rows.resize(std::min<size_t>(rows.size(), 2));
        return rows;
    } else {
        return T{};
    }
}

template <class IO>
std::string SampleReply() {
    return ToJson(SampleTable<IO>()).Dump();
}

template <class IO>
std::string SampleCache() {
    return ToCacheBytes(SampleTable<IO>());
}

template <class IO>
std::string NameOf() {
    return Loader<IO>()->TableName();
}

struct Table {
    std::string (*name)();
    void (*load)(std::string_view, int32_t);
    std::string (*reply)();
    std::string (*cache)();
};

template <class IO>
constexpr Table TableOf = {NameOf<IO>, LoadTable<IO>, SampleReply<IO>, SampleCache<IO>};

using Reader = void (*)(std::string_view);

constexpr Table kTables[] = {
    TableOf<AbilityIO>,   TableOf<SubAbilityIO>, TableOf<ArenaIO>,       TableOf<PrefabIO>,
    TableOf<CardIO>,      TableOf<LootIO>,       TableOf<PaletteIO>,     TableOf<ShopIO>,
    TableOf<SkinIO>,      TableOf<TankIO>,       TableOf<LevelPlayerIO>, TableOf<LevelTankIO>,
    TableOf<LevelCardIO>, TableOf<MyLootIO>,     TableOf<MyTankIO>,      TableOf<MyCardIO>,
};

constexpr Reader kReaders[] = {
    // Cache files.
    ReadCacheFile<std::vector<DataAbility>>,
    ReadCacheFile<std::vector<DataSubAbility>>,
    ReadCacheFile<std::vector<DataArena>>,
    ReadCacheFile<std::vector<DataPrefab>>,
    ReadCacheFile<std::vector<DataCard>>,
    ReadCacheFile<std::vector<DataLoot>>,
    ReadCacheFile<std::vector<DataPalette>>,
    ReadCacheFile<std::vector<DataShop>>,
    ReadCacheFile<std::vector<DataSkin>>,
    ReadCacheFile<std::vector<DataTank>>,
    ReadCacheFile<std::vector<DataLevelPlayer>>,
    ReadCacheFile<std::vector<DataLevelTank>>,
    ReadCacheFile<std::vector<DataLevelCard>>,
    ReadCacheFile<std::vector<DataMyLoot>>,
    ReadCacheFile<std::vector<DataMyTank>>,
    ReadCacheFile<DataMyCard>,
    ReadCacheFile<DataUser>,
    ReadCacheFile<DataGame>,
    // The lounge's replies: a chest opened, a card bought, an upgrade, the player merged, an ad's award and chest.
    ReadLounge<DataMyLoot>,
    ReadLounge<CardReply>,
    Upgrade,
    MergeUser,
    ReadAdAward,
    AdChest,
    // The score page's result, the editors' saved card and palette, the administrator's sign-in, the games record
    // and the match settings.
    ReadParsed<DataScore>,
    ReadParsed<DataCard>,
    ReadParsed<DataPalette>,
    ReadParsed<DataUser>,
    ReadLounge<DataGame>,
    ReadMatchSettings,
};

constexpr size_t kTableCount = std::size(kTables);

void WriteSeed(const std::filesystem::path& folder, const std::string& name, std::vector<uint8_t> head,
               const std::string& body) {
    std::ofstream file(folder / name, std::ios::binary);
    file.write(reinterpret_cast<const char*>(head.data()), static_cast<std::streamsize>(head.size())) << body;
}

/// The index of a reader in the first byte.
uint8_t Pick(Reader reader) {
    const auto at = std::ranges::find(kReaders, reader);
    return static_cast<uint8_t>(kTableCount + static_cast<size_t>(at - std::begin(kReaders)));
}

void WriteSeeds(const std::filesystem::path& folder) {
    constexpr uint8_t kVersion = 5;
    for (uint8_t at = 0; const Table& table : kTables) {
        const std::string reply = table.reply();
        WriteSeed(folder, table.name() + "-reply", {at, kVersion}, reply);
        // The cache files' readers come first, in the order of the tables.
        WriteSeed(folder, table.name() + "-cache", {Pick(kReaders[at])}, table.cache());
        ++at;
    }
    WriteSeed(folder, "nothing-new", {0, kVersion}, "[]");
    WriteSeed(folder, "uncached-version", {9, 0xFF}, kTables[9].reply());
    const std::string user = ToJson(DataUser{._id = "u1", .username = "Ann", .gold = 50, .gems = 3}).Dump();
    WriteSeed(folder, "user-cache", {Pick(ReadCacheFile<DataUser>)},
              ToCacheBytes(ReadJson<DataUser>(Json::Parse(user))));
    WriteSeed(folder, "game-cache", {Pick(ReadCacheFile<DataGame>)}, ToCacheBytes(DataGame{}));
    const std::string chest = R"({"_id": 3, "type": 1, "open": 12345, "cards": [{"id": 2, "count": 4}], "gold": 20})";
    WriteSeed(folder, "chest-opened", {Pick(ReadLounge<DataMyLoot>)}, chest);
    WriteSeed(folder, "card-bought", {Pick(ReadLounge<CardReply>)},
              R"({"gold": 40, "gems": 2, "energy": 1, "cards": {"id": 7, "count": 3}, "gm": 1})");
    WriteSeed(folder, "ability-upgraded", {Pick(Upgrade)},
              R"({"user": {"gold": 10, "mcd": 4}, "card": {"id": 52, "count": 2, "used": 1}})");
    WriteSeed(folder, "user-merged", {Pick(MergeUser)}, R"({"gold": 70, "gems": 1, "username": "Bea"})");
    WriteSeed(folder, "refused", {Pick(MergeUser)}, R"({"msg": "Not enough gold"})");
    WriteSeed(folder, "ad-award", {Pick(ReadAdAward)}, R"({"oid": 42, "used": 0})");
    WriteSeed(folder, "ad-chest", {Pick(AdChest)}, R"({"lootBox": )" + chest + "}");
    WriteSeed(folder, "score", {Pick(ReadParsed<DataScore>)}, ToJson(DataScore{}).Dump());
    WriteSeed(folder, "card-saved", {Pick(ReadParsed<DataCard>)}, ToJson(SampleTable<CardIO>().front()).Dump());
    WriteSeed(folder, "palette-saved", {Pick(ReadParsed<DataPalette>)},
              ToJson(SampleTable<PaletteIO>().front()).Dump());
    WriteSeed(folder, "admin-signed-in", {Pick(ReadParsed<DataUser>)}, user);
    WriteSeed(folder, "games", {Pick(ReadLounge<DataGame>)}, R"({"tk": 3, "ab": 2, "build": 7})");
    WriteSeed(folder, "match-settings", {Pick(ReadMatchSettings)}, R"({"isEternal": true})");
}

}  // namespace
}  // namespace hb

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    hb::PrepareTestEnvironment();
    hb::Log::SetTerminalLevel(hb::LogLevel::Error);
    hb::services = new hb::Services;
    hb::WriteSeedsIfAsked(hb::WriteSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace hb;
    if (size < 2) return 0;
    const size_t pick = data[0] % (kTableCount + std::size(kReaders));
    if (pick < kTableCount) {
        const std::string_view body(reinterpret_cast<const char*>(data) + 2, size - 2);
        kTables[pick].load(body, static_cast<int8_t>(data[1]));
    } else {
        kReaders[pick - kTableCount]({reinterpret_cast<const char*>(data) + 1, size - 1});
    }
    return 0;
}
