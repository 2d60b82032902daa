#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace hb {

/// Thrown when an empty handle is used. Like any exception it ends the current step only.
class NullReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace detail {

/// A shared view of whether one object is still alive. Its count is not atomic: handles belong to the main thread.
class Lifeline {
public:
    Lifeline() = default;
    Lifeline(const Lifeline& other) : state(other.state) {
        if (state != nullptr) ++state->holders;
    }
    Lifeline(Lifeline&& other) noexcept : state(std::exchange(other.state, nullptr)) {}
    Lifeline& operator=(Lifeline other) noexcept {
        std::swap(state, other.state);
        return *this;
    }
    ~Lifeline() {
        if (state != nullptr && --state->holders == 0) delete state;
    }

    static Lifeline Begin() {
        Lifeline line;
        line.state = new State;
        return line;
    }
    void End() { state->alive = false; }
    bool IsAlive() const { return state != nullptr && state->alive; }

private:
    struct State {
        std::uint32_t holders = 1;
        bool alive = true;
    };
    State* state = nullptr;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

}  // namespace detail

/// Anything that a `Ref` can point at and that can own listeners: scene objects, components, and any plain class that
/// derives from it. Its life ends when it is destroyed in the scene, or at the latest with its memory. While a
/// `std::shared_ptr` owns it, its member coroutines keep that memory alive.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { lifeline.End(); }

    bool IsAlive() const { return lifeline.IsAlive(); }

protected:
    void EndLife() { lifeline.End(); }

private:
    template <class T>
    friend class Ref;

    detail::Lifeline lifeline = detail::Lifeline::Begin();
};

/// A weak handle that reads as empty once its object is destroyed; using an empty one throws. It converts to a plain
/// pointer (null when empty) for tests, comparisons and arguments. `T` may be incomplete where it is only stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : pointer(object) {
        if (object != nullptr) lifeline = static_cast<const Object*>(object)->lifeline;
    }
    template <class U>
        requires(!std::same_as<U, T>) && std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : pointer(other.Get()), lifeline(other.lifeline) {}

    T* Get() const { return lifeline.IsAlive() ? pointer : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const {
        if (!lifeline.IsAlive()) detail::ThrowEmptyRef(typeid(T*));
        return pointer;
    }
    T& operator*() const { return *operator->(); }

    /// The same object as another class; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

private:
    template <class U>
    friend class Ref;

    T* pointer = nullptr;
    detail::Lifeline lifeline;
};

}  // namespace hb
