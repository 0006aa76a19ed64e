#pragma once

#include <string>
#include <string_view>

/// Sorts screens into families by their shape, and names the variants of a picture that are made for each.
namespace orb::Utils {

inline constexpr std::string_view kUnknown = "unknown";
inline constexpr std::string_view kIpad = "ipad";        ///< 4:3.
inline constexpr std::string_view kIphone = "iphone";    ///< 3:2.
inline constexpr std::string_view kIphone5 = "iphone5";  ///< About 16:9.

std::string_view getDeviceType();
bool isRetinaDevice();
bool isHighResDevice();

/// Like "~ipad@2x".
std::string getFileNameDeviceSuffix();
std::string stripFileNameDeviceSuffix(std::string fileName);

/// "@1x", "@2x" or "@4x".
std::string NO_USE_getFileNameMultiplierDeviceSuffix();
std::string stripFileNameMultiplierDeviceSuffix(std::string fileName);

}  // namespace orb::Utils
