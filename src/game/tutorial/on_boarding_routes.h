#pragma once

#include <cstdint>

namespace hb {

class MSGGameCommand;

/// Stands in for the game server in the tutorial: hands a sent command straight to the handler that would receive the
/// server's answer. The mover, shooter and caster is always the local tank, and towers always shoot at it.
class OnBoardingRoutes {
public:
    /// Runs the handler inside the call. A command without a route is logged and dropped.
    static void ProcessCommand(std::uint8_t myNid, MSGGameCommand cmd);
};

}  // namespace hb
