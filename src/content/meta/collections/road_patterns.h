#pragma once

#include <string_view>

#include "content/meta/collections/paint.h"

namespace orb::collections {

/// The colour of a road at a point of one seamless tile, with v along the road. The palette holds two shades of the
/// surface, then the colour of its joints or ornaments.
using RoadPattern = Color (*)(Vector2 uv, const Palette& palette);

/// Throws for a name that no pattern has.
RoadPattern RoadPatternNamed(std::string_view name);

}  // namespace orb::collections
