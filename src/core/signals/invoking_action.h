#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/async/lifetime.h"

namespace hb {

/// A call that runs after so many milliseconds of real time. The network daemon pumps them once a frame; calls that
/// fall due together run newest first.
class InvokingAction {
public:
    /// Cancels a pending call. Dropping it cancels nothing.
    using Handle = std::shared_ptr<InvokingAction>;

    /// For an action that captures no `this`: it runs whatever has been destroyed meanwhile.
    static Handle Execute(std::function<void()> a, std::int32_t timeout);
    /// For an action that works on `owner`: it is dropped if the owner has been destroyed by then.
    static Handle Execute(const Object* owner, std::function<void()> a, std::int32_t timeout);
    /// Cancels the call; an empty handle is ignored.
    static void Remove(const Handle& action);

    static void Update();
    /// Forgets every pending call.
    static void Reset();

    bool TimedOut() const;
    void Invoke() const { action(); }

private:
    InvokingAction(std::function<void()> a, std::int32_t timeout);

    std::int32_t time;
    bool valid = true;
    std::int32_t timeout;
    std::function<void()> action;
};

}  // namespace hb
