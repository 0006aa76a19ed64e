#pragma once

#include "level/elements/level_element.h"

namespace orb {

class RigidBody;

/// A loose box for the ball to push, with a body, a renderer and a collider. After a long fall it is out of play
/// until the world is reset.
class PushObject final : public LevelElement {
public:
    float fallDistance = 50;

    void Die();
    void OnGameFreeze();
    void OnGameUnfreeze();

    void OnCreate() override;
    void OnAfterFrame() override;

private:
    void TakeStart() override;
    void ReturnToStart() override;
    void SetInPlay(bool inPlay);

    Ref<RigidBody> rigidbody;
    Vector3 initialPosition;
    Quaternion initialRotation;
    bool dead = false;
    bool freezed = false;
    Vector3 freezedVelocity;
    Vector3 freezedAngularVelocity;
};

}  // namespace orb
