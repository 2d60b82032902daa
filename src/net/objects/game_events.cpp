/*
 * Drops the listeners of the match events along with the component; the events are static and
 * would otherwise keep them into the next match.
 */
#include "net/objects/game_events.h"

namespace hb {

void GameEvents::OnDestroy() {
    SMBComponent::OnDestroy();
    for (InteractableEvent* event : {&OnPlayerJoined, &OnPlayerLeft, &OnPlayerRejoin, &OnAiReplaced,
                                     &OnInteractableKilled, &OnInteractableDefeated}) {
        event->Clear();
    }
}

}  // namespace hb
