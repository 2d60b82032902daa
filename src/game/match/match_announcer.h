#pragma once

namespace hb {

class GameManager;

/// Has the roster, the toasts and the tutorial follow the match's events for as long as `manager` lives.
void LinkGameEvents(GameManager& manager);

}  // namespace hb
