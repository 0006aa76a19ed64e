#pragma once

#include "engine/scene/scene_object.h"
#include "level/obstacles/pendulum.h"

namespace orb {

class RigidBody;

/// A pendulum hammer with a kinematic body. Its shaft hangs along its own -z and its head strikes along its x.
class Hammer_Lac final : public Component, public Pendulum {
public:
    bool hoz = false;  ///< Swings along its parent's z axis, and not across it.

    /// Its local rotation at a swing of some degrees.
    Quaternion PoseAt(float swing) const { return Euler(swing - 90, hoz ? 0 : 90, 90); }

    void OnFirstFrame() override;
    void OnStep() override;

private:
    Ref<RigidBody> rotateRigidbody;
};

}  // namespace orb
