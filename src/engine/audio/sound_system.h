#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/system.h"

namespace orb {

class Mixer;
class SoundClip;
class SoundListener;
class SoundSource;
class Voice;
struct VoiceMix;

/// Runs the sound sources. It is silent until an output is opened, which the game does and tools do not.
class SoundSystem final : public System {
public:
    static constexpr int kLoopbackRate = 44100;

    SoundSystem();
    ~SoundSystem() override;

    /// Without a device that works it logs a warning and stays silent.
    void OpenSpeakers();
    /// Sends the mix to `RenderLoopback` in place of the speakers.
    void OpenLoopback();
    /// Mixes the next stretch of sound, left and right in turn.
    void RenderLoopback(std::span<float> samples);

    /// A clip or a one-shot was started, at this volume before any fading with distance.
    Event<const SoundClip&, float> clipStarted;

    void OnBeforeDraw() override;
    void OnBackground(bool inBackground) override;

private:
    friend class SoundListener;
    friend class SoundSource;

    /// Updates the source each frame until it falls idle.
    void Track(SoundSource& source);
    std::weak_ptr<Voice> StartVoice(const SoundClip& clip, double start, bool loop, const VoiceMix& mix);
    Vector3 ToListenerSpace(const Vector3& position) const;

    std::unique_ptr<Mixer> mixer_;
    Ref<SoundListener> listener_;
    std::vector<Ref<SoundSource>> busy_;
};

}  // namespace orb
