#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/async/lifetime.h"
#include "platform/io/log.h"

namespace hb {

/// Names one listener of an event; 0 names none.
using ListenerId = std::uint32_t;

/// A list of listeners, called in the order they were added. It is raised over a copy, so listeners may come and go
/// meanwhile, and a listener goes with its owner.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    ListenerId Add(const Object* owner, Handler handler) { return Append(owner, true, std::move(handler)); }
    /// `changed.Add(this, &Page::Refresh)`
    template <std::derived_from<Object> Owner, class Class, class Result, class... Params>
    ListenerId Add(Owner* owner, Result (Class::*method)(Params...)) {
        return Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }
    /// For a handler that captures nothing which can die before the event does.
    ListenerId Add(Handler handler) { return Append(nullptr, false, std::move(handler)); }

    void Remove(ListenerId id) {
        std::erase_if(listeners, [id](const auto& listener) { return listener->id == id; });
    }
    void RemoveAll(const Object* owner) {
        std::erase_if(listeners, [owner](const auto& listener) { return listener->owned && listener->owner == owner; });
    }
    void Clear() { listeners.clear(); }
    bool HasListeners() const {
        for (const auto& listener : listeners) {
            if (listener->IsLive()) return true;
        }
        return false;
    }

    /// A listener that throws is logged, and the others still run.
    void Raise(Args... args) const {
        for (const auto& listener : std::vector(listeners)) {
            if (listener->IsLive()) RunGuarded("event listener", [&] { listener->handler(args...); });
        }
    }
    /// The first listener that throws ends the round, and the exception reaches the caller.
    void RaiseUnguarded(Args... args) const {
        for (const auto& listener : std::vector(listeners)) {
            if (listener->IsLive()) listener->handler(args...);
        }
    }

private:
    struct Listener {
        ListenerId id;
        bool owned;
        Ref<const Object> owner;
        Handler handler;

        bool IsLive() const { return !owned || owner; }
    };

    ListenerId Append(const Object* owner, bool owned, Handler handler) {
        std::erase_if(listeners, [](const auto& listener) { return !listener->IsLive(); });
        listeners.push_back(std::make_shared<const Listener>(Listener{++lastId, owned, owner, std::move(handler)}));
        return lastId;
    }

    std::vector<std::shared_ptr<const Listener>> listeners;
    ListenerId lastId = 0;
};

}  // namespace hb
