#pragma once

#include <string_view>

#include "content/meta/collections/paint.h"

namespace orb::collections {

/// The colour of a ball in a direction from its centre. Its front is towards -z, and it rolls about x.
using BallPattern = Color (*)(const Vector3& direction, const Palette& palette);

/// Throws for a name that no pattern has.
BallPattern BallPatternNamed(std::string_view name);

/// Lays the trim of an upgrade level over a ball's colour: silver hoops, then gold hubs, then jewels.
Color WithTrim(Color color, const Vector3& direction, int look);

}  // namespace orb::collections
