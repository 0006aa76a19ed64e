#pragma once

#include <optional>
#include <vector>

#include "engine/audio/sound_clip.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace orb {

class Voice;
struct VoiceMix;

/// Plays its clip, and any number of one-shots over it. Switching it or its object off stops them all.
///
/// It runs on real time, whatever the time scale, and answers the same with or without a sound device.
class SoundSource final : public Component {
public:
    ~SoundSource() override;

    float volume = 1;  ///< 0 to 1; applies to one-shots too.
    float pitch = 1;   ///< A factor on the speed.
    bool loop = false;

    float spatialBlend = 0;   ///< 0 sounds the same everywhere; 1 comes from the object.
    float spread = 0;         ///< Degrees that it fills around the listener: at 360 it has no direction.
    float minDistance = 1;    ///< Full volume within this, falling in a straight line...
    float maxDistance = 500;  ///< ...to silence at this.
    float dopplerLevel = 0;   ///< 1 is as in air.

    const SoundClipPtr& Clip() const { return clip_; }
    /// Stops the clip that it held.
    void SetClip(SoundClipPtr clip);

    /// Starts the clip over, or at the position that was set while it was stopped.
    void Play();
    /// Silences the clip and the one-shots.
    void Stop();
    /// Of the clip; one-shots do not count.
    bool IsPlaying() const { return playing_; }

    /// Seconds into the clip.
    double PlayPosition() const { return position_; }
    void SetPlayPosition(double seconds);

    /// `gain` is a factor on the volume; their product is held to 1.
    void PlayOneShot(const SoundClip& clip, float gain = 1);

    void OnDisable() override { Stop(); }

private:
    friend class SoundSystem;

    struct OneShot {
        std::weak_ptr<Voice> voice;
        float gain;
    };

    bool CanPlay() const;
    void StopClip();
    void ReleaseVoice();
    /// False once there is nothing left to update.
    bool Update(float seconds);
    void UpdateClip(float seconds);
    void UpdateDoppler(float seconds);
    Vector3 FromListener() const;
    VoiceMix Mix(float gain) const;

    SoundClipPtr clip_;
    bool playing_ = false;
    double position_ = 0;
    /// Set only while the clip can be heard, so that a silent loop costs no mixing.
    std::optional<std::weak_ptr<Voice>> voice_;
    std::vector<OneShot> oneShots_;
    std::optional<float> lastDistance_;
    float dopplerPitch_ = 1;
};

}  // namespace orb
