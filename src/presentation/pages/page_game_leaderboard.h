#pragma once

#include "platform/scene/component.h"

namespace hb {

struct LeaderboardPlayer;

// TODO(feature): only what the match calls; the bodies are still to be written.
/// The live leaderboard of the endless mode.
class PageGameLeaderboard : public Component {
public:
    static inline Ref<PageGameLeaderboard> Instance;

    /// Requests that came while there was no page.
    static inline std::vector<std::function<void()>> lateCallbacks;

    static void Show() {}
    static void UpdateMyScore(const LeaderboardPlayer& /*player*/) {}
};

}  // namespace hb
