#pragma once

#include "content/kit/theme.h"

namespace orb {

class PinBall;
class SceneCamera;
class SceneObject;

/// The pin-ball board. It stands upright in the xy plane of its root, and is seen from -z.
namespace pinball {

inline constexpr kit::Tone kLeftTone = kit::tone::kGreen;
inline constexpr kit::Tone kRightTone = kit::tone::kOrange;
inline constexpr Vector3 kPiggyBankPlace{0, -3.35f, 0};

/// Also hides the root, and sets it apart from the game's world.
PinBall& BuildBoard(SceneObject& root);
SceneCamera& BuildCamera(SceneObject& root);

/// Where the camera sees a point of the board: from the middle of its picture, in heights of that.
Vector2 Project(const Vector3& point);
// Where signs go
Vector3 TargetSign(int id);
Vector3 PaddleSign(float side);

}  // namespace pinball
}  // namespace orb
