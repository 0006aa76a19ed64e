/*
 * Owns the mixer and the list of sources with something to update, and drives both once a frame on
 * unscaled time. Sources reach the mixer through StartVoice, which without an output returns the
 * same empty pointer as a full mixer, so they need no special case.
 */
#include "engine/audio/sound_system.h"

#include "engine/audio/mixer.h"
#include "engine/audio/sound_listener.h"
#include "engine/audio/sound_source.h"
#include "engine/core/fatal_error.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace orb {

SoundSystem::SoundSystem() = default;

SoundSystem::~SoundSystem() = default;

void SoundSystem::OpenSpeakers() {
    // The old device must close first: its destructor clears the current OpenAL context, which
    // would otherwise be the new one's.
    mixer_.reset();
    mixer_ = Mixer::OpenSpeakers();
    if (!mixer_) Log::Warning("No sound device; playing without sound.");
}

void SoundSystem::OpenLoopback() {
    mixer_.reset();
    mixer_ = Mixer::OpenLoopback(kLoopbackRate);
    if (!mixer_) throw FatalError{"OpenAL offers no loopback device"};
}

void SoundSystem::RenderLoopback(std::span<float> samples) {
    if (mixer_) mixer_->Render(samples);
}

void SoundSystem::OnBeforeDraw() {
    const float seconds = Time::UnscaledDelta();
    // Goes before the sources, so that they see in the same frame which voices have ended.
    if (mixer_) mixer_->Update(seconds);
    std::erase_if(busy_, [seconds](const Ref<SoundSource>& source) { return !source || !source->Update(seconds); });
}

void SoundSystem::OnBackground(bool inBackground) {
    if (mixer_) mixer_->SetPaused(inBackground);
}

void SoundSystem::Track(SoundSource& source) {
    // A source listed twice would be updated twice a frame and its clip's clock would run at
    // double speed.
    if (std::ranges::find(busy_, Ref<SoundSource>(source)) == busy_.end()) busy_.emplace_back(source);
}

std::weak_ptr<Voice> SoundSystem::StartVoice(const SoundClip& clip, double start, bool loop, const VoiceMix& mix) {
    return mixer_ ? mixer_->Start(clip, start, loop, mix) : std::weak_ptr<Voice>();
}

Vector3 SoundSystem::ToListenerSpace(const Vector3& position) const {
    if (!listener_ || !listener_->IsRunning()) return position;
    const SceneObject& ears = listener_->Object();
    return Inverse(ears.Rotation()) * (position - ears.Position());
}

}  // namespace orb
