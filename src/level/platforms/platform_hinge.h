#pragma once

#include "level/elements/level_element.h"

namespace orb {

class HingeJoint;
class RigidBody;

/// A plank on a free hinge, which tips under the ball. It adds its own body and joint.
class PlatformHinge final : public LevelElement {
public:
    float width = 1;
    float height = 0.5f;
    float platformLenght = 1;

private:
    void TakeStart() override;
    void ReturnToStart() override;
    void SetDynamics();

    Vector3 initialPosition;
    Quaternion initialRotation;
    Ref<RigidBody> rigidbody_;
    Ref<HingeJoint> joint_;
};

}  // namespace orb
