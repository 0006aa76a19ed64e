#pragma once

#include "foundation/events/notification.h"
#include "foundation/singleton.h"

namespace orb {

/// The one channel of named notifications.
class EventController final : public Singleton<EventController>, public IEventHandler {
public:
    static constexpr std::string_view kNamespace = "BaseProject.";

    /// Warns when nobody listens.
    void Notify(EventList::EventName eventName, const EventArguments& p = {}) override;
    /// Notifies after some game time; start it on the controller.
    Routine NotifiDelayResumable(EventList::EventName eventName, float delayTime, EventArguments p = {});
};

/// Lets an object of a scene, such as a button, send to the `EventController`.
class BaseEventDispatcher : public Component, public IEventDispatcher {
public:
    void Notify(EventList::EventName eventName, const EventArguments& p = {}) override;
};

}  // namespace orb
