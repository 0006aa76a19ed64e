#pragma once

#include "engine/anim/tween.h"
#include "engine/scene/scene_object.h"

namespace orb {

class RigidBody;

/// Is eased out of its spawner, pushed off to roll where it will, and shrinks away at the end of a long fall.
class RollingBall final : public Component {
public:
    float destroyYLimit = -100;  ///< From the height of its start.

    void Shot(const Vector3& startPos);
    void OnWorldReset();
    void OnLevelDestroy(SceneObject& levelTransform);

    void OnCreate() override;
    void OnFrame() override;

private:
    Routine ShotNextFrame(Vector3 endPosition);
    void OnMoveTweenComplete();

    Ref<RigidBody> rigidbody;
    Vector3 startPosition;
    Vector3 startScale = kOne;
    Tween moveTween;
};

}  // namespace orb
