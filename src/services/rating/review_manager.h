#pragma once

#include "engine/platform/device.h"

namespace orb {

/// The store's review flow; each step says whether it worked. A desktop has no review sheet of its own, so the flow
/// needs a network and leads to the game's store page.
class ReviewManager {
public:
    static bool RequestReviewFlow() { return Device::IsNetworkReachable(); }
    static bool LaunchReviewFlow() { return OpenStorePage(); }
    static bool OpenStorePage() { return Device::OpenUrl("market://details?id=com.mora.orbfall.app"); }
};

}  // namespace orb
