/*
 * Launches the ball as it enters the trigger, plays a sound and, if a pad is set, bobs it up and
 * back.
 */
#include "level/platforms/trampoline.h"

#include "engine/anim/object_tweens.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/sound/audio.h"
#include "play/ball/ball_behaviour.h"

namespace orb {

void Trampoline::OnFirstFrame() {
    if (auto* renderer = Object().Get<MeshRenderer>()) renderer->DestroyNow();
}

void Trampoline::OnTriggerEnter(Collider& other) {
    if (!BallBehaviour::IsBall(other)) return;
    RigidBody& ball = other.Object().Require<RigidBody>();
    const Vector3 up = Object().Up();
    // The speed along the pad's axis is replaced, not added to, so a harder fall gives no higher
    // launch: with up along y and force 10, (3, -8, 0) becomes (3, 10, 0).
    ball.SetVelocity(ball.Velocity() - Project(ball.Velocity(), up) + up * force);
    PlaySound();
    if (trampoline) DoAnimation();
}

void Trampoline::PlaySound() {
    auto& source = Object().GetOrAdd<SoundSource>();
    source.spatialBlend = 1;
    source.spread = 360;
    Audio::PlaySoundTrampoline(&source);
}

void Trampoline::DoAnimation() {
    constexpr float kBobHeight = 0.4f;
    constexpr float kBobSeconds = 0.08f;
    // Read once, before the first bob: read again during a bob, it would let the pad creep
    // upwards.
    if (!trampolineInitialY) trampolineInitialY = trampoline->LocalPosition().y;
    const auto moveTo = [this](float lift) {
        return tween::MoveLocal(*trampoline, tween::Axis::Y, *trampolineInitialY + lift, kBobSeconds)
            .SetEase(Ease::Linear);
    };
    animationSeq.Kill();
    animationSeq = Sequence(trampoline.Get());
    animationSeq.Append(moveTo(kBobHeight)).Append(moveTo(0));
}

}  // namespace orb
