#pragma once

#include "engine/scene/template.h"

/// What the meta game adds to its course files.
namespace orb {

/// A map with the path and the recorded opponents of a race.
Template RaceMap(const std::string& file);

/// Makes the offers known that a course file can stand on its road.
void RegisterMapOffers();

}  // namespace orb
