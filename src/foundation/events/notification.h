#pragma once

#include <any>
#include <vector>

#include "engine/core/event.h"

namespace orb {

/// The notifications that pass between the run and the menus.
struct EventList {
    enum class EventName { StartNewLevel, ReachingCheckpoint, WinLevel, UseHelp, OpenGiftBox, BackToMenu };
    using enum EventName;
};

using EventArguments = std::vector<std::any>;

/// Sends notifications.
class IEventDispatcher {
public:
    virtual void Notify(EventList::EventName eventName, const EventArguments& p = {}) = 0;

protected:
    ~IEventDispatcher() = default;
};

/// Sends them to its own subscribers.
class IEventHandler : public IEventDispatcher {
public:
    Event<EventList::EventName, const EventArguments&> OnNotify;

protected:
    ~IEventHandler() = default;
};

/// Hears them: `AddListener` subscribes its `OnNotify` to that of the `EventController`.
class IEventListener {
public:
    virtual void AddListener() = 0;
    virtual void RemoveListener() = 0;
    virtual void OnNotify(EventList::EventName eventName, const EventArguments& p) = 0;

protected:
    ~IEventListener() = default;
};

}  // namespace orb
