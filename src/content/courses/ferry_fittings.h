#pragma once

#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace orb {

class FerryBar;

// The fittings of a ferry, on maps and in arenas alike. Each is built on an object that stands on the floor, in the
// middle of the way, and looks along it. Both stop the ball dead and give it no grip.

inline constexpr float kFerryBarDepth = 0.3f;

struct FerryBarLook {
    MaterialPtr stripe, dark, posts;
};

/// A rail of stripes across a way `width` wide, between two posts beside it, which stands while the ferry is away
/// and lies flat while it rests here. The caller ties it to its ferry.
FerryBar& BuildFerryBar(SceneObject& bar, float width, const FerryBarLook& look);

/// A round kerb `length` long along a deck's side, centred on the object.
void BuildDeckKerb(SceneObject& kerb, float length, float radius, const MaterialPtr& material);

}  // namespace orb
