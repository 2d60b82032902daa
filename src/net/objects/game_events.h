#pragma once

#include "core/singletons/smb_component.h"

namespace hb {

class Interactable;

/// What happens to the objects of a match. It sits on the match manager's object, and its listeners go with it.
class GameEvents : public SMBComponent<GameEvents> {
public:
    using InteractableEvent = Event<Ref<Interactable>>;

    /// A spawned tank has finished loading.
    static inline InteractableEvent OnPlayerJoined;
    /// A bot has taken a tank over, and its player has taken it back.
    static inline InteractableEvent OnPlayerLeft;
    static inline InteractableEvent OnPlayerRejoin;
    /// The server has unspawned it.
    static inline InteractableEvent OnAiReplaced;
    static inline InteractableEvent OnInteractableKilled;
    static inline InteractableEvent OnInteractableDefeated;

    void OnDestroy() override;
};

}  // namespace hb
