/*
 * Names the tests on an interactable's bits, type and team, and the plain writes to its bits. The
 * tests read the current field, so they reflect a write at once, even before OnBitInteractable has
 * acted on it.
 */
#pragma once

#include "game/interactable/interactable.h"

// Tests and operations on an interactable's state bits. Only `IsAlive` and `IsAliveEnemy` take an empty handle.
namespace hb::Extensions {

using Subject = Ref<const Interactable>;

inline bool IsDead(const Subject& i) { return HasAny(i->bit, BitInteractable::Dead); }
// The order matters: the handle is tested before it is read. An inactive object is not alive, even
// without the Dead bit.
inline bool IsAlive(const Subject& i) { return i && i->active && !IsDead(i); }
inline bool IsDefeated(const Subject& i) { return HasAny(i->bit, BitInteractable::Defeated); }
inline bool IsStealth(const Subject& i) { return HasAny(i->bit, BitInteractable::Stealth); }
inline bool IsFogged(const Subject& i) { return HasAny(i->bit, BitInteractable::Fog); }
inline bool IsPhasing(const Subject& i) { return HasAny(i->bit, BitInteractable::Phasing); }
inline bool IsStunned(const Subject& i) { return HasAny(i->bit, BitInteractable::Stunned); }
inline bool IsShielded(const Subject& i) { return HasAny(i->bit, BitInteractable::Shield); }
inline bool IsAgentGhost(const Subject& i) { return HasAny(i->bit, BitInteractable::AgentGhost); }
inline bool IsStuck(const Subject& i) { return HasAny(i->bit, BitInteractable::CanNotMove); }
// This bit and the next are prohibitions, so an object with no bits set can fire and be targeted.
inline bool CanFire(const Subject& i) { return !HasAny(i->bit, BitInteractable::CanNotFire); }
inline bool IsTargetable(const Subject& i) { return !HasAny(i->bit, BitInteractable::CanNotBeTarget); }
// The mask may join several kinds and one match is enough: a gate passes for Gate | Spawn.
inline bool IsType(const Subject& i, TypeInteractable mask) { return HasAny(i->type, mask); }

/// These two hold for the dead as well.
inline bool IsFriend(const Subject& i, TypeTeam team) { return i->active && i->team == team; }
// Any other team counts, NONE included, so an active object without a team is an enemy of team A.
inline bool IsEnemy(const Subject& i, TypeTeam team) { return i->active && i->team != team; }
inline bool IsAliveEnemy(const Subject& i, TypeTeam team) { return IsAlive(i) && i->team != team; }
inline bool IsAliveFriend(const Subject& i, TypeTeam team) { return IsFriend(i, team) && !IsDead(i); }

/// These change the bits and nothing else: no edge is acted on and nothing is sent.
inline void BitSet(const Ref<Interactable>& i, BitInteractable bits) { i->bit |= bits; }
inline void BitSet(const Ref<Interactable>& i, std::initializer_list<BitInteractable> sets) {
    for (const BitInteractable bits : sets) i->bit |= bits;
}
inline void BitClear(const Ref<Interactable>& i, BitInteractable bits) { i->bit &= ~bits; }
// Each bit flips by itself: toggling 0b11 on 0b01 gives 0b10.
inline void BitToggle(const Ref<Interactable>& i, BitInteractable bits) { i->bit = i->bit ^ bits; }
inline void BitClearSet(const Ref<Interactable>& i, BitInteractable clear, BitInteractable set) {
    // Clearing comes first, so a bit named in both sets ends up set: 0b0110 with clear 0b0010 and
    // set 0b0011 gives 0b0111.
    i->bit = (i->bit & ~clear) | set;
}

}  // namespace hb::Extensions
