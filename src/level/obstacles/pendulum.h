#pragma once

#include "engine/core/math.h"

namespace orb {

/// How far the clock of a swinging or sliding obstacle goes in one physics step, whatever the step's length.
inline constexpr float kSwingTick = 0.018f;

/// The swing that hammers and wrecking balls share. It is never reset.
struct Pendulum {
    float maxAngle = 30;
    float angularSpeed = 1;  ///< Radians of phase for each unit of `time`.
    float startAngle = 30;   ///< The phase at time 0, in degrees.
    float time = 0;
    float angle = 0;

    /// From -1 to 1, at some time from now on its own clock.
    float SwingIn(float wait) const { return std::cos(angularSpeed * (time + wait) + Radians(startAngle)); }

protected:
    void Swing() {
        angle = maxAngle * SwingIn(0);
        time += kSwingTick;
    }
};

}  // namespace orb
