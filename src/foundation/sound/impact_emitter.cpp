/*
 * Attaches sound sources to a moving object and measures how abruptly its body changes motion.
 * SetUp finds the body and the source, and until it has run PlayHit stays silent and the changes
 * read as zero. A derived component then compares the current velocities with the remembered ones,
 * plays its hits, and calls RememberVelocities last.
 */
#include "foundation/sound/impact_emitter.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "foundation/sound/audio.h"

namespace orb {
namespace {

constexpr float kEarshot = 30;
constexpr float kDopplerLevel = 0.1f;
constexpr float kSpinJump = 0.8f;  ///< Radians per second, within one step.

}  // namespace

SoundSource& AddPositionalSource(SceneObject& object, SoundClipPtr clip) {
    SoundSource& source = object.Add<SoundSource>();
    source.SetClip(std::move(clip));
    source.spatialBlend = 1;
    source.spread = 360;
    source.maxDistance = kEarshot;
    source.dopplerLevel = kDopplerLevel;
    return source;
}

void ImpactEmitter::SetUp(SoundSource* own) {
    rigidbody = Object().Get<RigidBody>();
    if (!own) {
        soundSource = AddPositionalSource(Object(), sound);
        return;
    }
    own->SetClip(sound);
    // Hits are one-shots, so a source that was set to loop has to lose that setting.
    own->loop = false;
    own->maxDistance = kEarshot;
    own->dopplerLevel = kDopplerLevel;
    soundSource = *own;
}

void ImpactEmitter::PlayHit(float loudness) const {
    if (soundSource) Audio::PlayShotSound(sound, loudness * soundScale, soundSource.Get());
}

float ImpactEmitter::VelocityChange() const {
    // The length of the vector difference, not of the speeds: 3 forwards turning into 3 backwards
    // gives 6.
    return rigidbody ? distance(rigidbody->Velocity(), prevVelocity) : 0;
}

float ImpactEmitter::SpinChange() const {
    return rigidbody ? distance(rigidbody->AngularVelocity(), prevAngularVelocity) : 0;
}

bool ImpactEmitter::SpinJumped() const {
    return SpinChange() > kSpinJump;
}

void ImpactEmitter::RememberVelocities() {
    if (!rigidbody) return;
    prevVelocity = rigidbody->Velocity();
    prevAngularVelocity = rigidbody->AngularVelocity();
}

}  // namespace orb
