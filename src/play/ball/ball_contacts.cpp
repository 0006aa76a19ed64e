/*
 * Turns collisions into sounds, camera shake and a list of what the ball touches. OnContactBegin
 * and OnContactEnd keep currentContacts, from which the camera's vertical lock and the rolling
 * sound's mode are worked out. SetRollSound sets target values for volume and pitch, and
 * EaseRollSound, called from OnFrame, moves the heard values towards them.
 */
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "foundation/sound/audio.h"
#include "foundation/sound/rolling_sound.h"
#include "play/ball/ball_behaviour.h"
#include "play/ball/ball_rolv.h"
#include "play/camera/orbit_camera.h"
#include "play/layers.h"

namespace orb {
namespace {

constexpr float kLoudnessPerEnergy = 0.005f;
constexpr float kSoftestJolt = 0.01f;

// An entry may have turned null since SenseGround last swept the list, hence the test before its
// layer is read.
auto IsOn(LayerBits layers) {
    return [layers](const Ref<Collider>& other) { return other && layers.Has(other->Object().Layer()); };
}

}  // namespace

void BallBehaviour::OnContactBegin(const Collision& collision) {
    if (rigidbody->IsKinematic()) return;
    // Removed first, so that a repeated begin cannot list a collider twice.
    std::erase(currentContacts, Ref<Collider>(collision.collider));
    currentContacts.push_back(collision.collider);

    // Settling onto the spawn point makes no thud and no shake.
    if (!initState) ReactToImpact(collision);
    UpdateVerticalLock();
    if (orbitCamera->lateralView) orbitCamera->EndLateralView();
}

void BallBehaviour::OnContactEnd(const Collision& collision) {
    std::erase(currentContacts, Ref<Collider>(collision.collider));
    UpdateVerticalLock();
}

void BallBehaviour::ReactToImpact(const Collision& collision) {
    const SceneObject& other = collision.collider.Object();
    // What the hit changed of the ball's motion: rolling onto the next floor changes nothing, and is silent.
    float energy = LengthSquared(collision.relativeVelocity + rigidbody->Velocity()) * kLoudnessPerEnergy;
    if (other.tag == tag::kLowCollision) energy *= 0.25f;

    const auto play =
        soundRollPipeLayers.Has(other.Layer()) ? Audio::PlaySoundCollisionPipe : Audio::PlaySoundCollisionFloor;
    play(std::min(energy, 1.0f), nullptr);
    if (energy <= kSoftestJolt) return;

    // A change of motion of 10 gives an energy of 100 * 0.005 = 0.5, hence a volume of 0.5, a jolt
    // of 0.245 and a shake of 0.049 and about 0.037. The jolt uses the uncapped energy and is full
    // from 2.01.
    const float jolt = Clamp01((energy - kSoftestJolt) * 0.5f);
    orbitCamera->Shake(0.2f * jolt, 0.15f * jolt);
    ballRolv->OnObjectCollision(collision);
}

void BallBehaviour::UpdateVerticalLock() {
    orbitCamera->lockVertical = std::ranges::any_of(currentContacts, IsOn(noVerticalCameraLayers));
}

void BallBehaviour::SetRollSound(bool grounded) {
    if (!grounded) {
        soundRollVolume = 0;
        return;
    }
    const auto floor = std::ranges::find_if(currentContacts, IsOn(soundRollFloorLayers));
    const bool onFloor = floor != currentContacts.end();
    // The ground test reaches slightly beyond the ball, so it can be grounded with no contact
    // listed; the mode then stays as it was.
    if (!currentContacts.empty()) Audio::SetRollingSoundMode(onFloor ? RollingMode::floor : RollingMode::pipe);

    // Riding a moving floor is quiet.
    const RigidBody* carrier = onFloor ? (*floor)->AttachedBody() : nullptr;
    const Vector3 rolling = velocity - (carrier ? carrier->Velocity() : kZero);
    soundRollVolume = rolling_sound::VolumeAt(length(rolling));
    // The pitch follows the ball's whole speed; the carrier's motion is left out of the volume
    // alone.
    soundRollPitch = rolling_sound::PitchAt(length(velocity));
}

void BallBehaviour::EaseRollSound() {
    Audio::SetRollingSoundValues(rolling_sound::EaseVolume(Audio::rollingSoundVolume(), soundRollVolume, Time::Delta()),
                                 rolling_sound::EasePitch(Audio::rollingSoundPitch(), soundRollPitch, Time::Delta()));
}

}  // namespace orb
