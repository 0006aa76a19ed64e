#pragma once

#include "engine/anim/path.h"
#include "engine/anim/tween.h"

namespace orb {

class SceneObject;

/// Tweens of an object's pose, each starting from where the object is when it begins. The object is their target.
namespace tween {

enum class Axis { X, Y, Z };

struct Shake {
    Vector3 strength = kOne;  ///< The largest offset on each axis.
    int vibrato = 10;         ///< Swings a second.
    float randomness = 90;    ///< How many degrees a swing may stray from going straight back.
    bool fadeOut = true;
};

Tween Move(SceneObject& object, const Vector3& to, float duration);
Tween MoveLocal(SceneObject& object, const Vector3& to, float duration);
/// Leaves the other two axes free.
Tween MoveLocal(SceneObject& object, Axis axis, float to, float duration);
/// Through points in the world, at an even speed.
Tween MoveAlong(SceneObject& object, std::vector<Vector3> points, PathKind kind, float duration, int resolution = 10);

Tween Scale(SceneObject& object, const Vector3& to, float duration);
Tween Scale(SceneObject& object, float to, float duration);

/// The short way round.
Tween Rotate(SceneObject& object, const Quaternion& to, float duration);
Tween RotateLocal(SceneObject& object, const Quaternion& to, float duration);
/// About its own axes, by any number of turns.
Tween RotateBy(SceneObject& object, const Vector3& angles, float duration);

// These end where they began.
Tween ShakePosition(SceneObject& object, const Shake& shake, float duration);
Tween ShakeScale(SceneObject& object, const Shake& shake, float duration);

}  // namespace tween
}  // namespace orb
