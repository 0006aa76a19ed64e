/*
 * Spells the address of each item's asset and starts the registration of all four collections.
 * Registering and loading must agree on these strings, so both should call these functions: ball 3
 * at look 2 is "Balls/3/2".
 */
#include "content/meta/collections/collections.h"

#include <fmt/core.h>

#include "content/meta/collections/registration.h"

namespace orb::collections {

std::string BallAddress(int id, int look) {
    return fmt::format("Balls/{}/{}", id, look);
}
std::string TrailAddress(int id) {
    return fmt::format("Trails/{}", id);
}
std::string SkyAddress(int id) {
    return fmt::format("Skies/{}", id);
}
std::string RoadAddress(int id) {
    return fmt::format("Roads/{}", id);
}
std::string PipeAddress(int id) {
    return fmt::format("Pipes/{}", id);
}

void RegisterAssets() {
    RegisterBalls();
    RegisterTrails();
    RegisterSkies();
    RegisterRoads();
}

}  // namespace orb::collections
