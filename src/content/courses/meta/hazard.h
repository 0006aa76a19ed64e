#pragma once

#include "content/courses/meta/segments.h"

namespace orb::maps {

/// Builds a hazard on its site, the middle of the road, and says where it is dangerous. `index` counts a row from 0.
using HazardBuilder = std::function<Danger(SceneObject& site, int index)>;

/// Lays "count" hazards in a row, each of which reaches `reach` either way along the road, with room to wait between.
void LayHazards(Paver& paver, CourseFields& fields, float reach, const HazardBuilder& build);

}  // namespace orb::maps
