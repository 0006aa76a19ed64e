#pragma once

#include <map>
#include <string>

#include "engine/audio/sound_source.h"

namespace orb {

enum class MusicMode { unknown, menu, game };
enum class RollingMode { previousMode, floor, pipe };

/// The sound manager, on the object "Audio": music with fades, the ball's rolling loop, one-shot effects, and the
/// player's two switches.
///
/// It lives from its first frame until the game ends; before that its static operations do nothing. Where one takes a
/// source, null means the manager's own, which has no place in the world.
class Audio final : public Component {
public:
    SoundClipPtr soundMusicMenu, soundMusicGame;
    float soundMusicMenuVolume = 1, soundMusicGameVolume = 1;
    SoundClipPtr soundRollingFloor, soundRollingPipe;
    float soundRollingFloorVolume = 1, soundRollingPipeVolume = 1;
    SoundClipPtr soundCollisionFloor, soundCollisionPipe, soundCollisionObject;
    float soundCollisionFloorVolume = 1, soundCollisionPipeVolume = 1, soundCollisionObjectVolume = 1;
    SoundClipPtr soundGameButton, soundTrampoline, soundRespawn;
    float soundGameButtonVolume = 1, soundTrampolineVolume = 1, soundRespawnVolume = 1;
    SoundClipPtr soundLevelFinish, soundCheckpoint, soundButton;
    float soundLevelFinishVolume = 1, soundCheckpointVolume = 1, soundButtonVolume = 1;
    SoundClipPtr coin, key;
    float soundcoin = 1, soundkey = 1;

    /// Music changes its clip only for a mode other than this one. It starts out holding the menu's.
    MusicMode musicModeCurrent = MusicMode::unknown;
    /// Where positional sounds are heard from: the ball.
    static inline Ref<SceneObject> followTarget;

    /// Null when no object is named "Audio".
    static Audio* GetInstance();

    // The switches are off until the manager has loaded them. Setting one stores it.
    static bool isEnabledSound() { return soundOn; }
    static bool isEnabledMusic() { return musicOn; }
    static void SetEnabledSound(bool enabled);
    static void SetEnabledMusic(bool enabled);
    static void ToggleSound();
    /// Makes the music obey its switch; it does not flip it.
    static void ToggleMusic();

    /// Fades in, by `volumeSpeed` a real second. `unknown` resumes whatever played last.
    static void StartMusic(MusicMode musicMode, float volumeSpeed);
    /// Fades out; the tune runs on unheard.
    static void StopMusic(float volumeSpeed);

    /// Picks the loop, and starts or stops it by the sound switch.
    static void SetRollingSoundMode(RollingMode rollingMode, SoundSource* source = nullptr);
    static void SetRollingSoundValues(float volume, float pitch);
    /// This form also applies the clip's volume scale.
    static void SetRollingSoundValues(float volume, float pitch, SoundSource* source);
    static void StopRollingSound(SoundSource* source = nullptr);
    static float rollingSoundVolume();
    static float rollingSoundPitch();

    /// Plays once at `volume` times the clip's volume scale, if sound is on and there is a clip.
    static void PlayShotSound(const SoundClipPtr& clip, float volume, SoundSource* source = nullptr);
    /// 1 for a clip that the manager does not hold.
    static float GetClipVolumeScale(const SoundClipPtr& clip);

    static void PlaySoundCollisionFloor(float volume, SoundSource* source = nullptr);
    static void PlaySoundCollisionPipe(float volume, SoundSource* source = nullptr);
    static void PlaySoundCollisionObject(float volume, SoundSource* source = nullptr);
    static void PlaySoundGameButton(SoundSource* source = nullptr) { PlayOwn(&Audio::soundGameButton, 1, source); }
    static void PlaySoundTrampoline(SoundSource* source = nullptr) { PlayOwn(&Audio::soundTrampoline, 1, source); }
    static void PlaySoundRespawn() { PlayOwn(&Audio::soundRespawn); }
    static void PlaySoundLevelFinish() { PlayOwn(&Audio::soundLevelFinish); }
    static void PlaySoundCheckpoint() { PlayOwn(&Audio::soundCheckpoint); }
    static void PlaySoundButton() { PlayOwn(&Audio::soundButton); }
    static void PlaySoundCoin() { PlayOwn(&Audio::coin); }
    static void PlaySoundKey() { PlayOwn(&Audio::key); }

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    static void PlayOwn(SoundClipPtr Audio::*clip, float volume = 1, SoundSource* source = nullptr);
    static SoundSource& RollingSource(SoundSource* source);
    void BuildVolumeScales();
    SoundSource& AddSilentLoop();
    void DoStartMusic(MusicMode musicMode, float volumeSpeed);
    void FadeMusic(float target, float volumeSpeed);

    /// Set once the manager is ready to play.
    static inline Ref<Audio> instance;
    static inline bool soundOn = false;
    static inline bool musicOn = false;

    std::map<std::string, float> volumeScales;  ///< By clip name.
    float musicVolumeTarget = 0;
    float musicVolumeFadeSpeed = 0;
    Ref<SoundSource> sourceMusic;
    Ref<SoundSource> sourceBallRolling;
    Ref<SoundSource> sourceFx;
};

}  // namespace orb
