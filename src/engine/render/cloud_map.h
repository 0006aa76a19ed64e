#pragma once

#include "engine/render/draw_list.h"

namespace orb {

/// The cloud map is the sky projected from the zenith onto a plane. That has no seam and no pinch below, and a round
/// puff stays round wherever it is. The horizon is the circle of radius 1, and the map reaches a little above it.
inline constexpr float kCloudMapReach = 1.24f;
inline constexpr int kCloudMapSize = 1024;

/// The puffs of a sea of clouds, in the map's clip space, split into `parts` lists of about the same length that are
/// painted in order. Red is how sunlit they are, and green how much cloud there is: alpha painted again where a map
/// of red and green keeps it.
std::vector<DrawList> DrawClouds(int parts);

}  // namespace orb
