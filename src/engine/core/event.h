#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace orb {

/// Turns a member function of `owner`, or any callable, into a callable that takes `Args`.
template <class... Args, class Owner, class Handler>
std::function<void(Args...)> BindHandler(Owner* owner, Handler handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
        return [owner, handler](Args... args) { (owner->*handler)(std::forward<Args>(args)...); };
    } else {
        return handler;
    }
}

/// One entry in an event's list.
struct Subscriber {
    Handle owner;
    bool ended = false;
};

/// A subscription ends with its owner. Keep this only to end one sooner.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<Subscriber> subscriber) : subscriber_(std::move(subscriber)) {}

    void End() {
        if (const auto subscriber = subscriber_.lock()) subscriber->ended = true;
    }

private:
    std::weak_ptr<Subscriber> subscriber_;
};

/// A list of handlers, run in the order in which they subscribed.
///
/// A raise uses the list as it stood, but skips a handler whose owner has been destroyed meanwhile. An exception
/// from a handler reaches the raiser.
template <class... Args>
class Event {
public:
    /// `handler` is a member function of `owner`, or any callable.
    template <class Owner, class Handler>
    Subscription Subscribe(Owner* owner, Handler handler) {
        // Pruning only when the list would grow keeps subscribing cheap, and bounds a list that is never raised.
        if (entries_.size() == entries_.capacity()) Prune();
        entries_.push_back(
            std::make_shared<Entry>(Entry{{owner->GetHandle()}, BindHandler<Args...>(owner, std::move(handler))}));
        return Subscription(entries_.back());
    }

    /// Ends every subscription of `owner`.
    void Unsubscribe(const Tracked* owner) {
        for (const auto& entry : entries_) entry->ended |= entry->owner == owner->GetHandle();
    }

    bool HasSubscribers() {
        Prune();
        return !entries_.empty();
    }

    void Raise(Args... args) {
        if (!HasSubscribers()) return;
        for (const auto& entry : std::vector(entries_)) {
            if (entry->owner.IsAlive()) entry->handler(args...);
        }
    }

private:
    struct Entry : Subscriber {
        std::function<void(Args...)> handler;
    };

    void Prune() {
        std::erase_if(entries_, [](const auto& entry) { return entry->ended || !entry->owner.IsAlive(); });
    }

    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace orb
