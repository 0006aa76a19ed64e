#pragma once

#include <optional>

#include "engine/platform/input.h"

namespace orb::Utils {

// The first finger; while there is none, the mouse with the given button stands in.

enum class TouchState { unknown = -1, touchNone, touchBegin, touchMove, touchEnd };

TouchState getTouchState(MouseButton mouseButton = MouseButton::Left);
/// Zero when nothing touches.
Vector2 getTouchPositionVector2(MouseButton mouseButton = MouseButton::Left);
Vector3 getTouchPositionVector3(MouseButton mouseButton = MouseButton::Left);
int getTouchCount();
std::optional<TouchRecord> getTouchForFingerId(int fingerId);

// What makes a drag feel the same on every screen.

/// Whether the density that the screen reports can be believed.
bool isDPIAvailable();
/// The density, or a middling one when it cannot be.
float GetDPI();
/// Scales distances that were tuned on a tablet.
float GetDPIratio();
/// Turns pixels of this screen into pixels of the phone on which steering was tuned.
float GetScreenTouchMultiplier();
/// The most that a finger's movement in one frame counts for. It is kept until asked to `recalculate`.
float GetScreenTouchLimit(bool recalculate, float fps);

}  // namespace orb::Utils
