/*
 * Adds the frame's share of the speed to one angle, wraps it at 360 and rebuilds the rotation from
 * all three.
 */
#include "level/obstacles/rotators.h"

#include "engine/scene/time.h"

namespace orb {

Quaternion Rotator::Turn(float& turning) {
    turning = Repeat(turning + Time::Delta() * speed, 360);
    return Euler(angle);
}

void Obstacle_rota::OnFrame() {
    const Quaternion rotation = x ? Turn(angle.x) : y ? Turn(angle.y) : z ? Turn(angle.z) : Euler(angle);
    local ? Object().SetRotation(rotation) : Object().SetLocalRotation(rotation);
}

}  // namespace orb
