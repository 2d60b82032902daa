#pragma once

#include "net/protocol/msg_game_command.h"

namespace hb {

/// Reports the exception being handled, with what is known of the command it came from. Call it only inside a `catch`.
void ReportCommandFailure(const MSGGameCommand& cmd);

}  // namespace hb
