#pragma once

#include "level/elements/level_element.h"

namespace orb {

class MeshRenderer;
class RigidBody;

/// A belt that carries what rests on it along its z axis. It needs a body, and a renderer whose second material is
/// the belt's surface.
class Conveyor final : public SteppedElement {
public:
    float speed = 2;  ///< Negative runs backwards, though the texture scrolls the same way.

private:
    void TakeStart() override;
    void Initialize() override;
    void Advance(float step) override;

    Ref<RigidBody> rigidbody;
    Ref<MeshRenderer> renderer;
    Vector3 initialPosition;
};

}  // namespace orb
