/*
 * Declares one registration step per collection, for RegisterAssets to call.
 */
#pragma once

namespace orb::collections {

void RegisterBalls();
void RegisterTrails();
void RegisterSkies();
void RegisterRoads();

}  // namespace orb::collections
