#pragma once

namespace orb {

/// An angle that grows at a steady rate, and may turn back at a limit on either side.
struct Sweep {
    float currentAngle = 0;
    float direction = 1;

    void Turn(float degrees) { currentAngle += degrees * direction; }
    /// It passes the limit by up to one turn.
    void TurnWithin(float degrees, float limit) {
        Turn(degrees);
        if (currentAngle * direction > limit) direction = -direction;
    }
};

}  // namespace orb
