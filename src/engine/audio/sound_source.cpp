/*
 * Keeps the clip's position by its own clock and treats the mixer's voice as something that may
 * come and go. Play only marks the clip as playing and has SoundSystem track the source; the next
 * Update starts the voice, then adjusts it each frame from distance, pan and Doppler shift.
 * One-shots get their voice at once and are dropped when it expires. Voices are held weakly, so a
 * missing one never stops the clock.
 */
#include "engine/audio/sound_source.h"

#include <cmath>

#include "engine/audio/sound_system.h"
#include "engine/audio/voice.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace orb {
namespace {

constexpr float kSpeedOfSound = 343;
/// Anything that seems to move faster was teleported.
constexpr float kFastestSource = 100;
constexpr float kQuietestGain = 0.0005f;

SoundSystem& Sounds() {
    return Engine::Get<SoundSystem>();
}

void Release(const std::weak_ptr<Voice>& voice) {
    if (const auto sounding = voice.lock()) sounding->Release();
}

}  // namespace

SoundSource::~SoundSource() {
    Stop();
}

void SoundSource::SetClip(SoundClipPtr clip) {
    StopClip();
    clip_ = std::move(clip);
}

void SoundSource::Play() {
    if (!clip_ || !CanPlay()) return;
    // StopClip also zeroes the position, so a stopped clip skips it and keeps the one set
    // beforehand.
    if (playing_) StopClip();
    playing_ = true;
    Sounds().Track(*this);
    Sounds().clipStarted.Raise(*clip_, volume);
}

void SoundSource::Stop() {
    StopClip();
    for (const OneShot& shot : oneShots_) Release(shot.voice);
    oneShots_.clear();
}

void SoundSource::SetPlayPosition(double seconds) {
    // The next Update starts a new voice at the new position if the clip is playing.
    ReleaseVoice();
    position_ = clip_ ? std::clamp(seconds, 0.0, clip_->Length()) : 0;
}

void SoundSource::PlayOneShot(const SoundClip& clip, float gain) {
    if (!CanPlay()) return;
    // A one-shot too quiet at its start gets no voice, even if the listener comes closer later,
    // but the event is still raised.
    if (const VoiceMix mix = Mix(gain); mix.gain >= kQuietestGain) {
        oneShots_.push_back({Sounds().StartVoice(clip, 0, false, mix), gain});
        Sounds().Track(*this);
    }
    Sounds().clipStarted.Raise(clip, gain * volume);
}

// Not IsRunning: a creation hook may start a sound before this source has had its own.
bool SoundSource::CanPlay() const {
    return IsAlive() && IsEnabled() && Object().IsActiveInHierarchy() && !Object().IsEditing();
}

void SoundSource::StopClip() {
    ReleaseVoice();
    playing_ = false;
    position_ = 0;
}

void SoundSource::ReleaseVoice() {
    if (voice_) Release(*voice_);
    voice_.reset();
}

bool SoundSource::Update(float seconds) {
    UpdateDoppler(seconds);
    if (playing_) UpdateClip(seconds);
    std::erase_if(oneShots_, [](const OneShot& shot) { return shot.voice.expired(); });
    // Expired voices were erased just above, so lock() gives a voice here.
    for (const OneShot& shot : oneShots_) shot.voice.lock()->SetMix(Mix(shot.gain));
    if (playing_ || !oneShots_.empty()) return true;
    // Forgotten when idle, so that movement made in silence is not taken for speed at the next
    // sound.
    lastDistance_.reset();
    dopplerPitch_ = 1;
    return false;
}

void SoundSource::UpdateClip(float seconds) {
    const VoiceMix mix = Mix(1);
    if (mix.gain < kQuietestGain) {
        ReleaseVoice();
    } else if (!voice_) {
        // An empty voice_ means that none was asked for; one that is set but expired has ended or
        // was refused.
        voice_ = Sounds().StartVoice(*clip_, position_, loop, mix);
    } else if (const auto voice = voice_->lock()) {
        voice->SetMix(mix);
        voice->SetLoop(loop);
    } else if (loop) {
        voice_.reset();  // There was no voice to spare: ask again.
    }

    position_ += seconds * std::max(pitch, 0.0f);
    if (position_ < clip_->Length()) return;
    // Keeps the overshoot, so a loop stays in time: 2.25 s into a 2 s clip becomes 0.25 s.
    position_ = std::fmod(position_, clip_->Length());
    if (loop) return;
    // The device lags a little behind the clock, so the voice is left to play out.
    if (voice_) oneShots_.push_back({*std::exchange(voice_, {}), 1});
    StopClip();
}

void SoundSource::UpdateDoppler(float seconds) {
    if (dopplerLevel == 0 || seconds <= 0) return;
    const float now = length(FromListener());
    // The first measurement compares the distance with itself and gives a speed of 0.
    const float receding = (now - lastDistance_.value_or(now)) / seconds;
    lastDistance_ = now;
    if (std::abs(receding) > kFastestSource) return;
    // Moving away at 34.3 with full level and blend gives 343 / 377.3, a pitch of about 0.91.
    dopplerPitch_ = kSpeedOfSound / (kSpeedOfSound + receding * dopplerLevel * spatialBlend);
}

Vector3 SoundSource::FromListener() const {
    return Sounds().ToListenerSpace(Object().Position());
}

VoiceMix SoundSource::Mix(float gain) const {
    const Vector3 offset = FromListener();
    const float fade = InverseLerp(minDistance, maxDistance, length(offset));
    // Halfway between the two distances, a volume of 0.5 at full blend comes to 0.5 * (1 - 0.5) =
    // 0.25.
    return {.gain = Clamp01(gain * volume) * (1 - fade * spatialBlend),
            .pitch = std::max(pitch, 0.0f) * dopplerPitch_,
            .pan = Normalized(offset).x * spatialBlend * Clamp01(1 - spread / 360)};
}

}  // namespace orb
