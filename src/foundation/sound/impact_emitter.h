#pragma once

#include "engine/audio/sound_source.h"

namespace orb {

class RigidBody;

/// A source for something that moves in a level: heard from all around, and not at all beyond 30 units.
SoundSource& AddPositionalSource(SceneObject& object, SoundClipPtr clip);

/// The base of components that make a body sound when it is knocked. It watches the body; they choose the loudness.
class ImpactEmitter : public Component {
public:
    SoundClipPtr sound;
    bool playOnCollision = true;
    /// Also sounds when the spin changes suddenly, as when a hinge reaches its stop.
    bool playOnAngularVelocityChange = false;
    float soundScale = 1;

protected:
    /// Finds the body and adds the source, or else takes `own` for it, with the same settings.
    void SetUp(SoundSource* own = nullptr);
    /// Plays `sound` once at `loudness` times `soundScale`.
    void PlayHit(float loudness) const;

    // Since the last `RememberVelocities`, which belongs at the end of each step. Without a body nothing changes.
    float VelocityChange() const;
    float SpinChange() const;
    bool SpinJumped() const;
    void RememberVelocities();

    Ref<RigidBody> rigidbody;
    Ref<SoundSource> soundSource;

private:
    Vector3 prevVelocity;
    Vector3 prevAngularVelocity;
};

}  // namespace orb
