#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/view.h"

namespace orb {

/// Adds a disc that faces the eye over the view's `keepVisible` target, as large as the target looks and at the depth
/// of its near side. Painted only where something nearer already stands, it marks the target where it is hidden and
/// nowhere else. False, with nothing added, when the view keeps nothing in sight or its target is behind the eye.
bool AddGhost(DrawList& list, const View& view);

}  // namespace orb
