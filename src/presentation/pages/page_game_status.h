#pragma once

#include "core/data/match_flags.h"
#include "platform/scene/component.h"

namespace hb {

// TODO(feature): only what the match calls; the bodies are still to be written.
/// Announces a team's defeat, or with `Empty` the end of the match.
class PageGameStatus : public Component {
public:
    static inline Ref<PageGameStatus> Instance;

    static void Show(TypeTeam /*team*/) {}
};

}  // namespace hb
