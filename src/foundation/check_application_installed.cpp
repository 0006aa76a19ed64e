/*
 * Asks the device profile for a launch intent and takes any text that is not empty as a yes; a
 * profile without that lookup, or a lookup that throws, means no.
 */
#include "foundation/check_application_installed.h"

#include "engine/core/log.h"
#include "engine/platform/device.h"

namespace orb {

bool CheckApplicationInstalled::Check(const std::string& packageName) try {
    const auto& findLaunchIntent = DeviceProfile::Current().findLaunchIntent;
    if (!findLaunchIntent) {
        Log::Info("a0");
        return false;
    }
    Log::Info("a3");
    const std::string intent = findLaunchIntent(packageName);
    Log::Info("a4____{}", intent);
    return !intent.empty();
} catch (const std::exception& error) {
    Log::Warning("Cannot look for the app {}: {}", packageName, error.what());
    return false;
}

}  // namespace orb
