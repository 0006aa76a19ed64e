#pragma once

#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace orb {

class CheckpointInstant;
class LevelEnd;

// What courses of every kind share. Each is built on an object that stands on the middle of the road and looks
// along it; `width` is the road's.

/// How near the play camera comes to a checkpoint's beam before the beam is left out of its picture: near enough
/// that it never fills the picture, far enough that it does not cross its top as a flat band, and only once the
/// posts are out of sight, or they would be seen without it. A tall picture loses the posts early, a wide one late.
/// After a fall the camera starts 6 behind the spawn point under the arch, at the beam's height, where a tall
/// picture would show the beam as a band behind the counters at its top.
inline constexpr float kTallBeamClearance = 6.5f;
inline constexpr float kWideBeamClearance = 1;

/// An arch that turns green when it is passed. The object becomes its trigger, and so is lifted to where the ball
/// comes back.
CheckpointInstant& BuildCheckpointGate(SceneObject& object, float width, float beamClearance);

/// A chequered pad to come to rest on, with the finish gate just before it. The pad is only paint: it needs a floor.
LevelEnd& BuildFinish(SceneObject& object, float width);

/// Two squares by two, dark and white.
MaterialPtr ChequeredMaterial();

}  // namespace orb
