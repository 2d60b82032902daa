#pragma once

#include "core/data/data_arenas.h"
#include "core/singletons/smb_component.h"

namespace hb {

// TODO(feature): only what its first callers need; the empty bodies are still to be written.
/// Loads an online match.
class BattlegroundIO : public SMBComponent<BattlegroundIO> {
public:
    /// Set with true once the game server's address is known.
    StopLight<bool> hostLoader;

    Task<> Load(DataArena /*arena*/) { co_return; }
};

}  // namespace hb
