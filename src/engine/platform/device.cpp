/*
 * Answers questions about the machine through a `DeviceProfile` held in the engine, so a profile
 * changed in place counts from the next call on. The install id sits beside it: it is read from
 * the data folder or made on first request, then served from memory. Addresses and file paths are
 * checked here before they reach the profile's `openUrl`.
 */
#include "engine/platform/device.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <random>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"
#include "engine/scene/engine.h"

namespace orb {
namespace {

constexpr size_t kInstallIdLength = 32;
constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr std::array<std::string_view, 3> kUrlPrefixes{"http://", "https://", "market://"};

struct DeviceState final : System {
    DeviceProfile profile;
    std::string installId;
};

/// Not drawn from the game's seeded stream: two installs must differ, and asking must not change a run.
std::string NewInstallId() {
    std::random_device entropy;
    std::string id(kInstallIdLength, '0');
    // Sixteen digits divide the generator's range evenly, so the remainder favours none of them.
    for (char& digit : id) digit = kHexDigits[entropy() % kHexDigits.size()];
    return id;
}

std::string LoadOrCreateInstallId() {
    const std::string path = DataFolder::PathOf("install-id");
    std::string id = ReadFile(path).value_or("");
    // A missing file, one cut short, or one with a line break at its end fails this test and leads
    // to a new id.
    if (id.size() != kInstallIdLength || id.find_first_not_of(kHexDigits) != std::string::npos) {
        id = NewInstallId();
        WriteFileAtomically(path, id);
    }
    return id;
}

bool IsSafeToOpen(std::string_view url) {
    return std::ranges::any_of(kUrlPrefixes, [url](std::string_view prefix) { return url.starts_with(prefix); }) &&
           std::ranges::none_of(url, [](unsigned char byte) { return byte <= ' '; });
}

/// Every byte but letters, digits and "/-._~" is written as %XX, so that no path reads as more than a path.
std::string FileUrl(std::string_view path) {
    std::string url = "file://";
    for (const unsigned char byte : path) {
        if (std::isalnum(byte) || std::string_view("/-._~").find(static_cast<char>(byte)) != std::string_view::npos) {
            url += static_cast<char>(byte);
        } else {
            url += fmt::format("%{:02X}", byte);
        }
    }
    return url;
}

}  // namespace

DeviceProfile& DeviceProfile::Current() {
    return Engine::Get<DeviceState>().profile;
}

int Device::MemoryMegabytes() {
    return DeviceProfile::Current().memoryMegabytes;
}

std::string Device::Model() {
    return DeviceProfile::Current().model;
}

std::string Device::AppId() {
    return ORBFALL_APP_ID;
}

std::string Device::AppVersion() {
    return ORBFALL_VERSION;
}

bool Device::IsDeveloperMode() {
    return DeviceProfile::Current().developerMode;
}

std::string Device::InstallId() {
    std::string& id = Engine::Get<DeviceState>().installId;
    if (id.empty()) id = LoadOrCreateInstallId();
    return id;
}

bool Device::IsNetworkReachable() {
    return DeviceProfile::Current().isNetworkReachable();
}

bool Device::OpenUrl(const std::string& url) {
    if (IsSafeToOpen(url)) return DeviceProfile::Current().openUrl(url);
    Log::Warning("Not opening \"{}\": it is no http, https or market address", url);
    return false;
}

bool Device::OpenFile(const std::string& path) {
    std::error_code ignored;
    // A relative path would put its first part where a URL has its host. The error code keeps a
    // failed lookup from throwing, so it counts as no file.
    const bool isFile = path.starts_with('/') && std::filesystem::is_regular_file(path, ignored);
    if (isFile) return DeviceProfile::Current().openUrl(FileUrl(path));
    Log::Warning("Not opening \"{}\": it is no file of the game's", path);
    return false;
}

void Device::Vibrate(std::chrono::milliseconds duration) {
    DeviceProfile::Current().vibrate(duration);
}

}  // namespace orb
