#pragma once

#include <filesystem>
#include <string>

#include "game/tank/interactable_tank.h"
#include "net/protocol/command_records.h"
#include "platform/io/build_info.h"
#include "platform/io/local_files.h"
#include "platform/io/records.h"

// A match's pieces set up in this process, with no game server behind them.
namespace hb::bench {

/// Fills a table from the stand-in's data.
template <class Table>
void LoadTable(Table& table, const std::string& name) {
    const auto path = std::filesystem::path(BuildInfo::kSourceFolder) / "standin/data" / (name + ".json");
    table = ReadJson<Table>(Json::Parse(LocalFiles::Read(path).value()));
}

/// The tank of a spawn record, made in the arena scene as the client makes it once the server has placed it.
Ref<InteractableTank> PlaceTank(const GCTankSpawn& record);

}  // namespace hb::bench
