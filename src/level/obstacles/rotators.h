#pragma once

#include "engine/scene/scene_object.h"

namespace orb {

/// Turns one of its object's Euler angles at a steady rate, from its first frame on. Nothing resets it.
class Rotator : public Component {
public:
    Vector3 angle;
    int speed = 0;  ///< Degrees per second.

    void OnFirstFrame() override { angle = EulerAngles(Object().Rotation()); }

protected:
    /// Advances `turning`, one of the three of `angle`, and gives the rotation that they now make.
    Quaternion Turn(float& turning);
};

/// About the vertical.
class Hammer_rota final : public Rotator {
public:
    void OnFrame() override { Object().SetRotation(Turn(angle.y)); }
};

/// About the way that it faces.
class RotaZ final : public Rotator {
public:
    void OnFrame() override { Object().SetRotation(Turn(angle.z)); }
};

/// About x if that is set, else y, else z.
class Obstacle_rota final : public Rotator {
public:
    bool x = false, y = false, z = false;
    /// Set, the angles are the world's. Unset, they start from the world's but are written as local ones.
    bool local = false;

    void OnFrame() override;
};

}  // namespace orb
