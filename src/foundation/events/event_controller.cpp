/*
 * Hands each notification to the subscribers of `OnNotify`, at once or after a delay.
 */
#include "foundation/events/event_controller.h"

#include "engine/core/log.h"

namespace orb {

void EventController::Notify(EventList::EventName eventName, const EventArguments& p) {
    if (!OnNotify.HasSubscribers()) Log::Warning("EventController.OnNotify have not been subscribed!");
    OnNotify.Raise(eventName, p);
}

// The arguments come by value, because the routine reads them after the wait, when the caller's
// own may be gone.
Routine EventController::NotifiDelayResumable(EventList::EventName eventName, float delayTime, EventArguments p) {
    co_await Seconds{delayTime};
    Notify(eventName, p);
}

void BaseEventDispatcher::Notify(EventList::EventName eventName, const EventArguments& p) {
    EventController::Instance().Notify(eventName, p);
}

}  // namespace orb
