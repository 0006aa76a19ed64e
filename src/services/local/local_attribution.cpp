/*
 * Answers attribution requests from the device itself. Identifier, campaign and event reports are
 * posted through the engine, so their callbacks do not run inside the request.
 */
#include "services/local/local_attribution.h"

#include <fmt/core.h>

#include "engine/platform/device.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"

namespace orb {

void LocalAttribution::RequestId(std::chrono::milliseconds /*timeout*/, Answer answer) {
    Engine::Post(this, [answer] { answer(Device::InstallId()); });
}

void LocalAttribution::RequestCampaign(Answer answer) {
    Engine::Post(this, [answer] { answer({}); });
}

void LocalAttribution::TrackEvent(const std::string& eventToken) {
    // Without a handler from `Start` there is nobody to tell, and the event is dropped.
    if (!onEventReport) return;
    Engine::Post(this, [this, eventToken] {
        // The time is that of the posted task, not of the call.
        onEventReport({eventToken, Time::Utc().ToString(), true, "Kept on this device", "{}"});
    });
}

void LocalAttribution::TrackAdRevenue(const AdRevenue& revenue) {
    Debugger::LogSilly(
        fmt::format("Ad revenue: {} {} at \"{}\"", revenue.revenue, revenue.currency, revenue.placement));
}

}  // namespace orb
