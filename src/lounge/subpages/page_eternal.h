#pragma once

#include "lounge/subpages/arena_list_page.h"

namespace hb {

/// Every arena, the eternal mode's included. The side and bottom menus stay as they are.
class PageEternal : public ArenaListPage {
protected:
    bool Lists(const DataArena& /*arena*/) const override { return true; }
    bool HidesMenus() const override { return false; }
};

}  // namespace hb
