#pragma once

#include "content/kit/kit.h"

namespace orb {

/// The sky, the logo and a bouncing ball. The splash and the loading overlay share it, so that one runs into the other.
void BuildTitleCard(kit::Node screen);

}  // namespace orb
