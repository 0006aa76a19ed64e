#pragma once

#include "content/kit/node.h"

/// Whole screens for the gallery. Each starts inactive, and can close itself.
namespace orb::kit {

Node RewardSample(Node canvas);
Node SettingsSample(Node canvas);
Node DailySample(Node canvas);
Node ShopSample(Node canvas);

}  // namespace orb::kit
