#pragma once

#include "lounge/subpages/arena_list_page.h"

namespace hb {

/// The arenas of the normal mode, to play one of them in particular.
class PageArena : public ArenaListPage {
protected:
    bool Lists(const DataArena& arena) const override;
    bool HidesMenus() const override { return true; }
};

}  // namespace hb
