/*
 * Plays hit sounds whose volume grows with the change in velocity, or in spin if asked. Velocities
 * are remembered after the spin test in each step.
 */
#include "level/obstacles/obstacle.h"

#include "engine/scene/scene_object.h"

namespace orb {
namespace {

constexpr float kVolumePerVelocity = 0.02f;
constexpr float kVolumePerSpin = 0.5f;

}  // namespace

void Obstacle::OnFirstFrame() {
    sound = soundHit;
    SetUp(Object().Get<SoundSource>());
}

void Obstacle::OnContactBegin(const Collision&) {
    PlayHit(kVolumePerVelocity * VelocityChange());
}

void Obstacle::OnStep() {
    if (angularVelocitySound && SpinJumped()) PlayHit(kVolumePerSpin * SpinChange());
    RememberVelocities();
}

}  // namespace orb
