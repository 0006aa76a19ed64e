#pragma once

#include <string>

namespace orb {

/// The build records this many opponents on each race map.
inline constexpr int kRunsPerRace = 10;

/// The asset that holds one of them, counted from 1: "courses/race/03.json" gives "runs/03/1.xml".
std::string RaceRunAsset(std::string_view course, int number);

}  // namespace orb
