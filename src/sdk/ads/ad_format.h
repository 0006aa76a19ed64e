#pragma once

#include "sdk/enum_name.h"

namespace orb {

enum class EAdFormat { None = -1, Interstitial, RewardedVideo, Banner, AppOpen };

/// The format as analytics know it.
inline std::string_view ToTrackingString(EAdFormat format) {
    const std::string_view name = EnumName(format, {"interstitial", "rewarded_video", "banner", "open_ad"});
    return name.empty() ? "unknown" : name;
}

/// The values in between are reserved for providers of another network.
enum class EAdProvider { Default = 0, Admob = 3 };

inline std::string_view ToString(EAdProvider provider) {
    return provider == EAdProvider::Admob ? "Admob" : "Default";
}

}  // namespace orb
