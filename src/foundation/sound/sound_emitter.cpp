/*
 * Turns contacts and motion of a body into hit sounds and a rolling loop. Physics steps work out a
 * target volume and pitch, and frames ease the roll source towards them. The count of open
 * contacts decides whether the body is rolling, and a flag driven by the game's freeze events
 * suspends hits, steps and frames alike.
 */
#include "foundation/sound/sound_emitter.h"

#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/time.h"
#include "foundation/events/event_manager.h"
#include "foundation/sound/audio.h"
#include "foundation/sound/rolling_sound.h"

namespace orb {
namespace {

constexpr float kLoudnessPerSpeed = 0.02f;

}  // namespace

void SoundEmitter::OnCreate() {
    SetUp();
    soundSourceRoll = AddPositionalSource(Object(), soundRoll);
    soundSourceRoll->loop = true;
    soundSourceRoll->volume = 0;
    if (playRollSound) Audio::SetRollingSoundMode(RollingMode::previousMode, soundSourceRoll.Get());

    EventManager::GameFreezeEvent.Subscribe(this, &SoundEmitter::OnGameFreeze);
    EventManager::GameUnfreezeEvent.Subscribe(this, [this] { freezed = false; });
}

void SoundEmitter::OnContactBegin(const Collision&) {
    // Counted even while frozen, because OnContactEnd decrements regardless and the two must stay
    // matched.
    ++contacts;
    if (!playOnCollision || freezed) return;
    if (!soundSource) Log::Warning("WTF: SoundEmitter soundSource = null");
    PlayHit(VelocityChange() * kLoudnessPerSpeed);
}

void SoundEmitter::OnStep() {
    if (freezed || !rigidbody) return;
    // Has to come before RememberVelocities below, which would reduce both changes to zero.
    if (playOnAngularVelocityChange && SpinJumped()) PlayHit(VelocityChange() * kLoudnessPerSpeed * kPi);

    const float speed = length(rigidbody->Velocity());
    // At speed 10 the volume is (10 / 20) squared, 0.25. In the air only the volume drops to 0;
    // the pitch holds its last value while the loop fades.
    soundRollVolume = contacts > 0 ? rolling_sound::VolumeAt(speed) : 0;
    if (contacts > 0) soundRollPitch = rolling_sound::PitchAt(speed);
    RememberVelocities();
}

void SoundEmitter::OnFrame() {
    if (freezed || !playRollSound) return;
    SoundSource& roll = *soundSourceRoll;
    Audio::SetRollingSoundMode(RollingMode::previousMode, &roll);
    Audio::SetRollingSoundValues(rolling_sound::EaseVolume(roll.volume, soundRollVolume, Time::Delta()),
                                 rolling_sound::EasePitch(roll.pitch, soundRollPitch, Time::Delta()), &roll);
}

void SoundEmitter::OnGameFreeze() {
    freezed = true;
    soundRollVolume = 0;
    // Silenced directly, since OnFrame does no easing while frozen.
    soundSourceRoll->volume = 0;
}

}  // namespace orb
