/*
 * Holds the one sky that is in force, with a built-in default for when none is set.
 */
#include "engine/render/sky.h"

namespace orb {
namespace {

std::shared_ptr<const SkyMaterial> currentSky;

}  // namespace

const SkyMaterial& Environment::Sky() {
    static const SkyMaterial clearDay;
    return currentSky ? *currentSky : clearDay;
}

void Environment::SetSky(std::shared_ptr<const SkyMaterial> sky) {
    currentSky = std::move(sky);
}

}  // namespace orb
