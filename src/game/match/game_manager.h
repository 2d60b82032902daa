#pragma once

#include "core/data/data_arenas.h"
#include "core/data/game_player.h"
#include "platform/scene/component.h"

namespace hb {

class GameFlow;

// TODO(feature): only the state that the sign-in and the coordinator client use.
/// The match, and the match state that outlives it.
class GameManager : public Component {
public:
    static inline Ref<GameManager> Instance;

    static inline bool onBoardingCompleted = false;
    static inline std::string battle_id = "notassigned";
    static inline DataArena arena;
    static inline std::vector<GamePlayer> gamePlayers;
    static inline std::shared_ptr<GameFlow> gameFlow;

    std::vector<uint16_t> pingCounters;
    std::vector<float> fpsCounters;
    int32_t gameJoinTime = 0;
    bool scoreRecorded = false;
};

}  // namespace hb
