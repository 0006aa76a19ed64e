/*
 * Passes events, user properties and the user id on to the registered client, and drops them while
 * the manager is not ready or no client is registered.
 */
#include "sdk/tracker/tracker_manager.h"

#include <utility>

#include "engine/platform/device.h"
#include "sdk/tracker/analytics_client.h"

namespace orb {
namespace {

IAnalyticsClient* ReadyClient() {
    return TrackerManager::IsReady() ? IAnalyticsClient::Find() : nullptr;
}

}  // namespace

void TrackerManager::NotifyFirebaseReadyEvent() {
    // The flag is set before ReadyClient reads it below, and a repeated notification returns here
    // without raising the event again.
    if (std::exchange(isReady, true)) return;
    // The id is set before the event is raised, so that it precedes whatever the subscribers log
    // in response.
    if (IAnalyticsClient* client = ReadyClient()) client->SetUserId(Device::InstallId());
    OnFirebaseReady.Raise();
}

void TrackerManager::Send(std::string_view eventName, const ParameterList& parameters) {
    IAnalyticsClient* client = ReadyClient();
    if (client && !eventName.empty()) client->LogEvent(eventName, parameters);
}

void TrackerManager::SetProperty(NamedText property) {
    IAnalyticsClient* client = ReadyClient();
    // Only an empty name drops the property; an empty text is passed on as its value.
    if (client && !property.name.empty()) client->SetUserProperty(property.name, property.text);
}

}  // namespace orb
