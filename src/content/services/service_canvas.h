#pragma once

#include "content/kit/kit.h"

namespace orb {

/// The services' screens, back to front. A test ad shows over the panel that asked for it.
namespace service_order {
inline constexpr int kDebugPanel = kit::order::kSystem;
inline constexpr int kBanner = kDebugPanel + 1;
inline constexpr int kShield = kBanner + 1;
inline constexpr int kAd = kShield + 1;
}  // namespace service_order

bool IsLandscape();
/// A canvas of the shape of the game layer that is running.
kit::Node ServiceCanvas(SceneObject& object, int sortingOrder);

}  // namespace orb
