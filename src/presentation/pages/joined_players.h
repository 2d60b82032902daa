#pragma once

#include <array>
#include <deque>
#include <map>

#include "core/data/match_flags.h"
#include "platform/scene/template.h"

namespace hb {

class AudioSource;
class Image;
class InteractableTank;
class JoinedPlayer;
class Text;

/// The waiting room's roster: a column for each team, with a seat for each player.
class JoinedPlayers : public Component {
public:
    static inline Ref<JoinedPlayers> Instance;

    Template rowTemplate;
    Ref<AudioSource> audioSource;
    /// The arena's name.
    Ref<Text> text;
    /// The columns and their titles, in the order of `kTeams`.
    std::array<Ref<SceneObject>, kTeams.size()> columns;
    std::array<Ref<Image>, kTeams.size()> titles;

    std::map<uint8_t, Ref<JoinedPlayer>> playerList;
    /// Tanks that joined while the roster was hidden, oldest first.
    std::deque<Ref<InteractableTank>> bufferedPlayers;
    /// The seats of the arena's teams.
    std::map<TypeTeam, std::vector<Ref<JoinedPlayer>>> constTeamsList;

    static void SetActive(bool shown);
    static void BufferPlayer(InteractableTank* tank);
    static void RemovePlayer(uint8_t nid);
    void AddPlayer(const InteractableTank& tank);
    /// Seats the buffered tanks, one a second.
    void UnbufferTanks();
    /// Puts the team's column first, and the others after it in their cyclic order.
    void ShuffleTeamOrder(TypeTeam team);

    void Describe(Bindings& bind) override;
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override { UnbufferTanks(); }
    void OnDisable() override;
};

}  // namespace hb
