/*
 * Passes SDK events and user properties on to the registered `IFirebaseTracking` sink. Without
 * one, a script's own `Track` drops the event quietly, while the utility logs an error and then
 * drops it.
 */
#include "sdk/tracker/tracking_sink.h"

namespace orb {

void TrackingScriptBase::Track() const {
    if (IFirebaseTracking* sink = IFirebaseTracking::Global()) sink->LogEvent(*this);
}

bool FirebaseTrackingUtility::Exist() {
    const bool exists = IFirebaseTracking::Exist();
    if (!exists) Debugger::LogError("FirebaseTracking is not initialized");
    return exists;
}

void FirebaseTrackingUtility::LogEvent(const ITrackingScript& trackingElement) {
    if (Exist()) IFirebaseTracking::Find()->LogEvent(trackingElement);
}

void FirebaseTrackingUtility::SetUserProperty(std::string_view propertyName, std::string_view propertyValue) {
    if (Exist()) IFirebaseTracking::Find()->SetUserProperty(propertyName, propertyValue);
}

}  // namespace orb
