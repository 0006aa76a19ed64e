#pragma once

#include <algorithm>
#include <concepts>

#include "engine/core/action.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace orb {

/// Marks a small value that travels on a bus.
struct IEvent {};

/// One listener's handlers for events of type T. It leaves its bus when it is destroyed.
template <std::derived_from<IEvent> T>
class EventBinding : public Tracked {
public:
    Event<const T&> OnEvent;
    Event<> OnEventNoArgs;

    EventBinding() = default;
    template <class Handler>
    explicit EventBinding(Handler handler) {
        Add(std::move(handler));
    }

    /// `handler` takes a T, or nothing.
    template <class Handler>
    Subscription Add(Handler handler) {
        if constexpr (std::invocable<Handler>) {
            return OnEventNoArgs.Subscribe(this, std::move(handler));
        } else {
            return OnEvent.Subscribe(this, std::move(handler));
        }
    }
    void Remove(Subscription added) { added.End(); }
};

/// The channel for events of type T.
template <std::derived_from<IEvent> T>
class EventBus {
public:
    static void Register(EventBinding<T>& binding) {
        std::erase(bindings, Binding());
        if (!IsBound(binding)) bindings.emplace_back(binding);
    }
    static void Deregister(EventBinding<T>& binding) { std::erase(bindings, Binding(binding)); }

    /// A handler that throws is logged, and keeps the event from no other binding.
    static void Raise(const T& event) {
        for (const Binding& binding : std::vector(bindings)) {
            if (!IsBound(binding)) continue;
            Guarded("Error in event handler for " + Name(), [&] { binding->OnEvent.Raise(event); });
            if (!binding) continue;
            Guarded("Error in no-args event handler for " + Name(), [&] { binding->OnEventNoArgs.Raise(); });
        }
    }

private:
    friend class EventBusUtil;
    using Binding = Ref<EventBinding<T>>;

    static std::string Name() { return TypeName(typeid(T)); }
    static bool IsBound(const Binding& binding) { return binding && std::ranges::count(bindings, binding) > 0; }
    static void Clear() {
        Log::Info("Clearing {} bindings", Name());
        bindings.clear();
    }

    static inline std::vector<Binding> bindings;
};

/// The buses' operations, with the event type deduced.
namespace IEventExtension {
template <class T>
void Raise(const T& event) {
    EventBus<T>::Raise(event);
}
template <class T>
void Listen(EventBinding<T>& binding) {
    EventBus<T>::Register(binding);
}
template <class T>
void UnListen(EventBinding<T>& binding) {
    EventBus<T>::Deregister(binding);
}
}  // namespace IEventExtension

/// Knows the event types that a game declares for itself. The SDK's own are never cleared.
class EventBusUtil {
public:
    template <class... Events>
    static void Initialize() {
        clears = {&EventBus<Events>::Clear...};
        (Log::Info("Initialized EventBus<{}>", EventBus<Events>::Name()), ...);
    }
    static void ClearAllBuses() {
        Log::Info("Clearing all buses...");
        for (const Action& clear : clears) clear();
    }

private:
    static inline std::vector<Action> clears;
};

}  // namespace orb
