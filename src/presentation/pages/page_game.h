#pragma once

#include "platform/scene/component.h"

namespace hb {

class InteractableTank;

// TODO(feature): only what the match calls; the bodies are still to be written.
/// The page that is shown during a match.
class PageGame : public Component {
public:
    static inline Ref<PageGame> Instance;

    static void CreateAbilitiyButtons(InteractableTank* /*myTank*/) {}
    static void Close(bool /*bypass*/) {}
    static void WaittimeSet(int16_t /*waittime*/) {}
    static void GametimeSet(int16_t /*gametime*/) {}
    static void OvertimeSet(int16_t /*overtime*/) {}
};

}  // namespace hb
