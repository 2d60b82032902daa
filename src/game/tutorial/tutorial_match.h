#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "core/data/data_arenas.h"
#include "net/protocol/command_records.h"

// What a game server would say about the tutorial's match.
namespace hb::tutorial {

inline constexpr std::string_view kScene = "OnBoarding";

using StructureSpawn = std::variant<GCSpawnBaseSpawn, GCInteractableSpawn>;

DataArena Arena();
/// A spawn for each of the arena's rows that names a structure with a template. Missing ones are logged.
std::vector<StructureSpawn> StructureSpawns(const DataArena& arena);
GCGameManagerSpawn GameManagerSpawn();
GCTankSpawn TankSpawn(std::uint8_t tankId);

}  // namespace hb::tutorial
