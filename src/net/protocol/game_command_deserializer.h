#pragma once

#include "net/protocol/msg_game_command.h"

namespace hb {

/// Turns the payload of a received command into its record.
struct GameCommandDeserializer {
    /// Bytes after the last field are ignored. Throws on an id without a reader and on a payload that is too short.
    static GCData Deserialize(const MSGGameCommand& cmd);
};

}  // namespace hb
