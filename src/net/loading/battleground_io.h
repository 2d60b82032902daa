#pragma once

#include "core/data/data_arenas.h"
#include "core/singletons/smb_component.h"

namespace hb {

/// Loads an online match: the arena and the match canvas, and then, once the game server's address is known, has the
/// daemon open it. A load that fails ends in the lounge.
class BattlegroundIO : public SMBComponent<BattlegroundIO> {
public:
    static constexpr int kHostTimeoutMs = 25000;

    /// Set with true once the address is in `GameManager::arena`, which may be before `Load`.
    StopLight<bool> hostLoader;

    /// Takes the place of a load that is still under way.
    void Load(DataArena arena);
    /// Ends such a load and forgets the address.
    void Reset();
    /// A load under way gives up as one whose server never came, and ends in the lounge.
    void FailToStart();

private:
    Task<> LoadAndOpen(DataArena arena);

    Task<> loading;
};

}  // namespace hb
