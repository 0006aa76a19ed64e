#pragma once

#include "engine/core/math.h"

/// How anything that rolls sounds, the player's ball included.
namespace orb::rolling_sound {

constexpr float VolumeAt(float speed) {
    constexpr float kLoudestSpeed = 20;
    return Clamp01(Square(speed / kLoudestSpeed));
}

constexpr float PitchAt(float speed) {
    constexpr float kPitchAtRest = 0.8f;
    constexpr float kHighestSpeed = 10;
    return Lerp(kPitchAtRest, 1.0f, Clamp01(speed / kHighestSpeed));
}

// One frame's approach to a target: the volume answers at once to a jump or a landing, the pitch takes its time.

constexpr float EaseVolume(float volume, float target, float seconds) {
    constexpr float kRate = 10;
    return Lerp(volume, target, Clamp01(kRate * seconds));
}

constexpr float EasePitch(float pitch, float target, float seconds) {
    return Lerp(pitch, target, Clamp01(seconds));
}

}  // namespace orb::rolling_sound
