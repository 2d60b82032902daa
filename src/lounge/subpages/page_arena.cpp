/*
 * Narrows the shared arena list to rows whose type has the Arena flag.
 */
#include "lounge/subpages/page_arena.h"

#include "core/data/data_arenas.h"

namespace hb {

bool PageArena::Lists(const DataArena& arena) const { return HasAny(arena.type, TypeArena::Arena); }

}  // namespace hb
