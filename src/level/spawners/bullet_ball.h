#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/scene/template.h"

namespace orb {

class RigidBody;
class SoundSource;

/// Flies at a steady speed along the z axis of its parent, the spawner, and vanishes at its end point.
class BulletBall final : public Component {
public:
    SoundClipPtr soundCollision;  ///< May be empty.

    /// A new bullet under `spawner`, ready to be shot.
    static BulletBall& CreateAt(SceneObject& spawner, const Template& bullet);

    /// With `shrink` it dwindles to nothing over the last quarter of the way.
    void Shot(const Vector3& start_, const Vector3& end_, float speed_, bool shrink);
    void OnWorldReset() { Vanish(); }

    void OnCreate() override;
    void OnStep() override;
    void OnContactBegin(const Collision&) override;

private:
    void HoldOnAxis();
    void Vanish();

    Ref<RigidBody> rigidbody;
    Ref<SoundSource> soundSource;
    Vector3 startPosition, startScale, direction;
    float speed = 0;
    float distanceTotal = 0;
    bool finalShrink = true;
    bool isAlive = false;
};

/// The size of something that dwindles to nothing over the last quarter of its way, from 1 to 0.
constexpr float SizeNearEnd(float travelled, float total) {
    return Clamp01((total - travelled) / (0.25f * total));
}

}  // namespace orb
