#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace orb {

/// Names one tracked thing for as long as it lives, and nothing afterwards.
struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;  ///< 0 names nothing.

    bool IsAlive() const { return generation != 0 && generations[index] == generation; }
    bool operator==(const Handle&) const = default;

private:
    friend class Tracked;
    static inline const uint32_t* generations = nullptr;  ///< The current generation of every slot.
};

/// The base of everything that a Ref can point at and that can own a subscription, a tween or a load.
class Tracked {
public:
    Tracked();
    ~Tracked() { Retire(); }
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Handle GetHandle() const { return handle_; }
    /// False for something that was destroyed while its own code is still running.
    bool IsAlive() const { return handle_.IsAlive(); }

protected:
    /// Empties every Ref to this ahead of the destructor.
    void Retire();

private:
    Handle handle_;
};

/// Thrown when an empty Ref is used. The frame loop logs it and goes on.
class EmptyRefError : public std::logic_error {
public:
    using logic_error::logic_error;
};

[[noreturn]] void ThrowEmptyRef(const char* where);

/// A pointer that reads as empty once its target is destroyed. T may be incomplete where a Ref is only held.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), handle_(target ? target->GetHandle() : Handle{}) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : target_(other.Get()), handle_(other.GetHandle()) {}

    /// The target, or null.
    T* Get() const { return handle_.IsAlive() ? target_ : nullptr; }
    Handle GetHandle() const { return handle_; }
    explicit operator bool() const { return handle_.IsAlive(); }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!handle_.IsAlive()) ThrowEmptyRef(__PRETTY_FUNCTION__);
        return *target_;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* target_ = nullptr;
    Handle handle_;
};

}  // namespace orb
