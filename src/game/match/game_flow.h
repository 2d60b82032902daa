#pragma once

#include <memory>
#include <optional>

#include "core/data/match_flags.h"
#include "platform/scene/component.h"

namespace hb {

class InteractableTank;

/// The host's model of who fills a match's slots. Every slot starts as a bot placeholder; a player who joins takes one
/// over with its spawn point, and one who leaves turns back into a placeholder.
class GameFlow {
public:
    struct Player {
        std::string userID = {};
        /// A bot placeholder.
        bool ai = false;
        /// In play.
        bool joined = false;
        std::string userName = {};
        uint8_t tankID = 0;
        uint32_t skinID = 0;
        int32_t refID = 0;
        Ref<SceneObject> spawnPoint = {};
        Ref<InteractableTank> tank = {};
    };

    struct Team {
        TypeTeam team = {};
        std::vector<std::shared_ptr<Player>> players = {};
    };

    /// The slots of one match. `tid` counts the teams from 0; one that the match does not have throws.
    class Game : public Object {
    public:
        std::vector<Team> teams;
        uint16_t playersPerTeam = 1;

        void AddAi(uint8_t tid);
        /// Finishes when the player's tank has loaded. The host must give the slot its tank in the same frame.
        Task<bool> AddPlayer(uint8_t tid, std::shared_ptr<Player> player);
        /// Puts a placeholder of the team with the fewest slots in play into play.
        void SpawnAi();
    };

    /// The endless mode's hooks. Neither does anything.
    struct Eternal {
        static void PassiveUpdate() {}
        static Task<> OnPlayerLeave(Ref<InteractableTank> /*tank*/) { co_return; }
    };

    /// The endless mode. Only a host turns it on.
    static inline bool eternal = false;
    /// The one made by the last `Init`.
    static inline std::shared_ptr<GameFlow> _current;
    /// A team index counts into this.
    static constexpr const auto& teamIndexer = kTeams;

    std::shared_ptr<Game> game = std::make_shared<Game>();

    static std::shared_ptr<GameFlow> Init() { return _current = std::make_shared<GameFlow>(); }
    /// Throws for more than four teams.
    void CreateGame(uint8_t teams, uint16_t players);
    Task<bool> AddPlayer(uint8_t teamId, std::string userid, std::string username, uint8_t tankId, uint32_t skinId,
                         int32_t refId) const;
    void RemovePlayer(const std::string& user_id) const;
    /// Takes one of the team's bots out of play.
    void RemoveAI(TypeTeam aiTeam) const;
    /// False when every slot is in play.
    bool SpawnAi() const;
};

}  // namespace hb
