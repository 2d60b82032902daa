#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "platform/async/event.h"

namespace hb {
class InteractableTank;
}

namespace hb::Quillmoor::Game::AI {

/// Tells every bot that a tank is gone, so that none keeps it in its lists. The bots' host posts it.
///
/// Subscribing and unsubscribing may race with each other without a lock: each builds a new list from the one it read
/// and installs it only if nobody else has installed one meanwhile, else it starts again from the newer list. A post
/// calls the list it read once, so a change made during a post counts from the next one.
class TankDestroyedMessage {
public:
    using TankDestroyedDelegate = std::function<void(InteractableTank&)>;

    /// The one instance of the process, made on first use.
    static TankDestroyedMessage& Instance() {
        static TankDestroyedMessage message;
        return message;
    }

    /// No operation reads it.
    InteractableTank* tank = nullptr;

    /// Whoever subscribes unsubscribes before the callback's captures die.
    static ListenerId Subscribe(TankDestroyedDelegate callback) {
        TankDestroyedMessage& message = Instance();
        const ListenerId id = ++message.lastId;
        message.Change([&](Subscribers& list) { list.push_back({id, callback}); });
        return id;
    }
    static void Unsubscribe(ListenerId subscription) {
        Instance().Change([subscription](Subscribers& list) {
            std::erase_if(list, [subscription](const Subscriber& each) { return each.id == subscription; });
        });
    }
    static void Post(InteractableTank& destroyed) {
        const std::shared_ptr<const Subscribers> snapshot = Instance().OnTankDestruction.load();
        for (const Subscriber& each : *snapshot) {
            RunGuarded("tank destroyed listener", [&] { each.callback(destroyed); });
        }
    }

private:
    struct Subscriber {
        ListenerId id;
        TankDestroyedDelegate callback;
    };
    using Subscribers = std::vector<Subscriber>;

    TankDestroyedMessage() = default;

    template <class Edit>
    void Change(Edit edit) {
        std::shared_ptr<const Subscribers> seen = OnTankDestruction.load();
        for (;;) {
            auto changed = std::make_shared<Subscribers>(*seen);
            edit(*changed);
            if (OnTankDestruction.compare_exchange_weak(seen, std::shared_ptr<const Subscribers>(std::move(changed))))
                return;
        }
    }

    std::atomic<std::shared_ptr<const Subscribers>> OnTankDestruction{std::make_shared<const Subscribers>()};
    std::atomic<ListenerId> lastId{0};
};

}  // namespace hb::Quillmoor::Game::AI
