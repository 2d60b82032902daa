#pragma once

#include "platform/async/event.h"

namespace hb {
class InteractableTank;
}

namespace hb::Quillmoor::Game::AI {

/// Tells every bot that a tank is gone, so that none keeps it in its lists. The bots' host posts it.
class TankDestroyedMessage {
public:
    using TankDestroyedDelegate = Event<InteractableTank&>::Handler;

    static ListenerId Subscribe(const Object* owner, TankDestroyedDelegate callback) {
        return OnTankDestruction.Add(owner, std::move(callback));
    }
    static void Unsubscribe(ListenerId subscription) { OnTankDestruction.Remove(subscription); }
    static void Post(InteractableTank& tank) { OnTankDestruction.Raise(tank); }

private:
    static inline Event<InteractableTank&> OnTankDestruction;
};

}  // namespace hb::Quillmoor::Game::AI
