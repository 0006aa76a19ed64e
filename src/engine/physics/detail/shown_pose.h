#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/detail/pose.h"

namespace orb {
class SceneObject;
}

namespace orb::physics {

/// Writes a body's pose to its object, and tells what game code has written there since.
class ShownPose {
public:
    struct Edits {
        bool position = false;
        bool rotation = false;
        bool parent = false;
    };

    /// Leaves the object untouched if `pose` is what it was last given, so that a body at rest is exactly still.
    void Show(SceneObject& object, const Pose& pose);

    /// Reports each edit once. Being carried by a parent is not an edit.
    Edits TakeEdits(const SceneObject& object);

    /// Accepts the object as it is, and gives its pose.
    Pose Adopt(const SceneObject& object);

private:
    void Remember(const SceneObject& object);

    Pose world_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Handle parent_;
};

}  // namespace orb::physics
