#pragma once

#include <deque>
#include <map>

#include "core/singletons/smb_component.h"
#include "net/protocol/msg_game_command.h"

namespace hb {

class InteractableTank;

/// Server role: what has been sent to clients under one command id.
struct PackageReporter {
    int32_t Count = 0;
    uint64_t bytesOut = 0;

    static void Add(const MSGGameCommand& cmd);
};

/// The dispatch table of one match, on the daemon's object. Until the match manager has started it handles only what
/// loading needs, and buffers the rest.
class GameControl : public SMBComponent<GameControl> {
public:
    using GameMessageDelegate = void (*)(const MSGGameCommand&);

    /// The spawn steps done, for the loading page. A structure counts when it is spawned and again when it starts.
    int32_t TotalSpawned = 0;
    Ref<InteractableTank> myTank;
    std::deque<MSGGameCommand> BufferedCommands;
    std::map<CommandProto, PackageReporter> commandPackages;

    static void RegisterHandler(CommandProto id, GameMessageDelegate handler);
    /// Registers the in-match handlers and replays the buffer through the daemon's filter.
    static void RegisterClientHandlers();
    /// Handles the command, buffers it until its handler comes, or drops it if none ever will.
    static void ProccessGameCommand(const MSGGameCommand& cmd);

    /// Server role: hands out a network id. The eternal mode draws on a pool, and throws when that is empty.
    static uint8_t networkID();
    static void RecycleNid(uint8_t nid);

    void OnCreate() override;
    void OnDestroy() override;

private:
    std::map<CommandProto, GameMessageDelegate> messagehandlers;
    /// The last id that the counter handed out.
    uint8_t my_networkIDstatic = 0;
    std::deque<uint8_t> my_recyclableNids;
    /// Remembered, because the match's clean-up clears the tutorial flag before this is destroyed.
    bool forTutorial = false;
};

}  // namespace hb
