/*
 * Plays hits on two occasions, contacts and jumps in spin, with strengths scaled from the squared
 * velocity change.
 */
#include "play/course/collision_sound_emitter.h"

#include "engine/physics/rigid_body.h"
#include "play/run/game.h"

namespace orb {

void CollisionSoundEmitter::OnContactBegin(const Collision&) {
    if (Game::IsPlaying() && playOnCollision && soundSource) PlayHit(Square(VelocityChange()) * 0.005f);
}

void CollisionSoundEmitter::OnStep() {
    if (!rigidbody) return;
    if (!rigidbody->IsKinematic() && playOnAngularVelocityChange && Game::IsPlaying() && SpinJumped()) {
        PlayHit(Square(VelocityChange()) * 0.001f * kPi);
    }
    // Runs on steps without a hit too, so the stored velocities stay current.
    RememberVelocities();
}

}  // namespace orb
