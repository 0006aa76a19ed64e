/*
 * Sends a loading event with the player's level, or nothing while tracking is off or no host is
 * registered.
 */
#include "services/analytics/loading_screen.h"

#include "services/analytics/app_tracking_event.h"
#include "services/service_host.h"

namespace orb {

void LoadingScreen::Report(bool isStart) {
    const IServiceHost* host = canPushTracking ? IServiceHost::Find() : nullptr;
    if (host) AppTrackingEvent::Push_Event_Loading(isStart, host->PlayerLevel());
}

}  // namespace orb
