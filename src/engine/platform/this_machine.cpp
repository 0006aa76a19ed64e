/*
 * Fills a device profile from what the operating system and SDL report. Memory and model are read
 * once, while the network check and the opening of links are assigned as functions, uncalled.
 */
#include <memory>

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"

namespace orb {
namespace {

std::string ReadModel() {
    const std::string product = ReadFile("/sys/class/dmi/id/product_name").value_or("");
    const std::string firstLine = product.substr(0, product.find('\n'));
    // An absent or empty product name falls back to the platform's name.
    return firstLine.empty() ? SDL_GetPlatform() : firstLine;
}

bool LeadsOutside(const ifaddrs& interface) {
    // An interface without an address has a null `ifa_addr`.
    const int family = interface.ifa_addr ? interface.ifa_addr->sa_family : AF_UNSPEC;
    const bool running = (interface.ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    return running && (family == AF_INET || family == AF_INET6);
}

bool AnyInterfaceLeadsOutside() {
    ifaddrs* first = nullptr;
    if (::getifaddrs(&first) != 0) return false;
    // Owns the list, so that the early return below frees it too.
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> list(first, ::freeifaddrs);
    for (const ifaddrs* interface = first; interface; interface = interface->ifa_next) {
        if (LeadsOutside(*interface)) return true;
    }
    return false;
}

bool OpenOnDesktop(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("Cannot open {}: {}", url, SDL_GetError());
    return false;
}

}  // namespace

void DeviceProfile::DescribeThisMachine() {
    memoryMegabytes = SDL_GetSystemRAM();
    model = ReadModel();
    isNetworkReachable = AnyInterfaceLeadsOutside;
    openUrl = OpenOnDesktop;
}

}  // namespace orb
