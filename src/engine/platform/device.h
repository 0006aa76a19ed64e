#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace orb {

/// Facts about the machine and the app, and the small favours that the operating system does.
class Device {
public:
    static int MemoryMegabytes();
    static std::string Model();

    /// The name under which a store would know the app.
    static std::string AppId();
    static std::string AppVersion();
    /// Whether the launch asked for the developer panels.
    static bool IsDeveloperMode();

    /// 32 random hex digits, made on first use and kept in the data folder. It says nothing about the
    /// machine or its user.
    static std::string InstallId();

    /// Whether any network interface besides the loopback is up. Nothing is sent to find out.
    static bool IsNetworkReachable();

    /// Hands an http, https or market address to the desktop, never through a shell. Any other is refused
    /// with a warning. Gives whether it was handed over.
    static bool OpenUrl(const std::string& url);
    /// Hands a file that ships with the game, by its absolute path, to the desktop's viewer for its kind. A path
    /// that is not absolute, or names no file, is refused with a warning. Gives whether it was handed over.
    static bool OpenFile(const std::string& path);

    /// A desktop has nothing that shakes, so only a `DeviceProfile` can make anything of this.
    static void Vibrate(std::chrono::milliseconds duration);
};

/// Where `Device` gets its answers. It starts as a fixed, imaginary machine whose URLs lead nowhere, so that
/// tests and tools behave alike everywhere; the game switches to the real one.
struct DeviceProfile {
    int memoryMegabytes = 8192;
    std::string model = "Simulated device";
    bool developerMode = false;
    std::function<bool()> isNetworkReachable = [] { return true; };
    std::function<bool(const std::string& url)> openUrl = [](const std::string&) { return true; };
    std::function<void(std::chrono::milliseconds)> vibrate = [](std::chrono::milliseconds) {};
    /// How a phone would launch another app, or "" when it is not installed. Unset where there are no such packages.
    std::function<std::string(const std::string& packageName)> findLaunchIntent;

    /// The profile in force, to be changed in place.
    static DeviceProfile& Current();
    /// Takes the real memory, model, network and browser.
    void DescribeThisMachine();
};

}  // namespace orb
