#pragma once

#include <string_view>

#include "engine/scene/layers.h"

namespace orb {

/// What the game's layers mean. The ball counts as grounded on the last four.
namespace layer {

inline constexpr int kDefault = 0;
inline constexpr int kUi = 5;
inline constexpr int kBall = 8;
inline constexpr int kFloor = 11;
inline constexpr int kObstacle = 12;
inline constexpr int kPipe = 13;
/// A floor that rises or tips under the ball; the camera keeps its pitch there.
inline constexpr int kMovingFloor = 14;

inline constexpr LayerBits kGround = LayerBits::Of({kFloor, kObstacle, kPipe, kMovingFloor});

}  // namespace layer

namespace tag {

inline constexpr std::string_view kSlippery = "slippery";
/// Light enough that a hit is hardly heard.
inline constexpr std::string_view kLowCollision = "LowCollision";
inline constexpr std::string_view kMagnet = "magnet";

}  // namespace tag
}  // namespace orb
