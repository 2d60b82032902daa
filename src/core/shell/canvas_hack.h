#pragma once

#include "platform/ui/rect.h"

namespace hb {

// TODO(feature): only what the match calls; the bodies are still to be written.
/// Fits pages to the screen's shape.
struct CanvasHack {
    static void PageGame(Ref<Rect> /*topBar*/, Ref<Rect> /*abilityBar*/) {}
    static void JoinedPlayers(Ref<Rect> /*rect*/) {}
    static void MiniMap(Ref<Rect> /*rect*/) {}
};

}  // namespace hb
