/*
 * Runs music, the rolling loop and one-shot effects from one component, which the static
 * operations reach through `instance`. Music calls only set a target volume and a speed, and
 * `OnFrame` moves the volume there step by step. Rolling calls act on their source directly: the
 * mode picks and starts the loop, and only then do volume and pitch take effect. Clip volumes are
 * scaled by a table that is built on the first frame and looked up by clip name.
 */
#include "foundation/sound/audio.h"

#include "engine/audio/sound_listener.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "foundation/user_prefs.h"

namespace orb {
namespace {

constexpr char kObjectName[] = "Audio";
// The manager takes this name on its first frame, which is how `OnCreate` of a later copy learns
// that one is already kept.
constexpr char kKeptObjectName[] = "Audio (indestructible)";
constexpr char kSoundKey[] = "isEnabledSound";
constexpr char kMusicKey[] = "isEnabledMusic";
constexpr float kToggleFadeSpeed = 2;

/// Sections of the game tune, so that not every run opens with the same bars.
constexpr float musicGameSeekTimes[] = {0, 31.4f, 75, 129.37f};

// Values sent while sound is off or the source is stopped are dropped, not remembered. Volume is
// held to 0 to 1; pitch is passed on as it is.
void SetWhilePlaying(SoundSource& rolling, float volume, float pitch) {
    if (!Audio::isEnabledSound() || !rolling.IsPlaying()) return;
    rolling.volume = Clamp01(volume);
    rolling.pitch = pitch;
}

}  // namespace

Audio* Audio::GetInstance() {
    if (instance) return instance.Get();
    // Reached before the manager's first frame, while it still has its scene name.
    const SceneObject* object = Scene::Find(kObjectName);
    return object ? object->Get<Audio>() : nullptr;
}

void Audio::SetEnabledSound(bool enabled) {
    soundOn = enabled;
    UserPrefs::setBool(kSoundKey, enabled);
}

void Audio::SetEnabledMusic(bool enabled) {
    musicOn = enabled;
    UserPrefs::setBool(kMusicKey, enabled);
}

void Audio::ToggleSound() {
    if (instance) SetEnabledSound(!soundOn);
}

// Reads the switch as it stands, so `SetEnabledMusic` has to come first. Switching on leads to the
// game tune, even if the menu's was playing before.
void Audio::ToggleMusic() {
    if (!instance) return;
    if (musicOn) {
        instance->DoStartMusic(MusicMode::game, kToggleFadeSpeed);
    } else {
        // `StopMusic` would do nothing here, since it needs the switch to be on.
        instance->FadeMusic(0, kToggleFadeSpeed);
    }
}

void Audio::StartMusic(MusicMode musicMode, float volumeSpeed) {
    if (instance && musicOn) instance->DoStartMusic(musicMode, volumeSpeed);
}

void Audio::StopMusic(float volumeSpeed) {
    if (instance && musicOn) instance->FadeMusic(0, volumeSpeed);
}

void Audio::DoStartMusic(MusicMode musicMode, float volumeSpeed) {
    if (musicMode != MusicMode::unknown && musicMode != musicModeCurrent) {
        musicModeCurrent = musicMode;
        const bool inGame = musicMode == MusicMode::game;
        sourceMusic->SetClip(inGame ? soundMusicGame : soundMusicMenu);
        // Happens only on a change of mode, so a game tune that is resumed goes on from where it
        // is.
        if (inGame) sourceMusic->SetPlayPosition(Random::Shared().Pick(musicGameSeekTimes));
    }
    // A tune that was faded out is still running and needs only its volume back.
    if (!sourceMusic->IsPlaying()) sourceMusic->Play();
    FadeMusic(GetClipVolumeScale(sourceMusic->Clip()), volumeSpeed);
}

// The speed is volume per second: at speed 2, a rise from 0 to a clip scale of 0.5 takes a quarter
// of a second. A new call replaces a fade in progress, which turns from the volume reached so far.
void Audio::FadeMusic(float target, float volumeSpeed) {
    musicVolumeTarget = target;
    musicVolumeFadeSpeed = volumeSpeed;
}

// With a null source this reads `instance`, so callers check that first.
SoundSource& Audio::RollingSource(SoundSource* source) {
    return source ? *source : *instance->sourceBallRolling;
}

void Audio::SetRollingSoundMode(RollingMode rollingMode, SoundSource* source) {
    if (!instance) return;
    SoundSource& rolling = RollingSource(source);
    // `previousMode` keeps the clip in place; a source that has none yet gets the floor's.
    if (rollingMode != RollingMode::previousMode || !rolling.Clip()) {
        const SoundClipPtr& clip =
            rollingMode == RollingMode::pipe ? instance->soundRollingPipe : instance->soundRollingFloor;
        if (rolling.Clip() != clip) rolling.SetClip(clip);
    }
    // `SetEnabledSound` only records the switch; a loop that is already running stops here, at the
    // next call.
    if (!soundOn) {
        rolling.Stop();
    } else if (!rolling.IsPlaying()) {
        rolling.Play();
    }
}

void Audio::SetRollingSoundValues(float volume, float pitch) {
    if (instance) SetWhilePlaying(RollingSource(nullptr), volume, pitch);
}

void Audio::SetRollingSoundValues(float volume, float pitch, SoundSource* source) {
    if (!instance) return;
    SoundSource& rolling = RollingSource(source);
    // The scale is applied before the clamp: 0.8 with a scale of 0.5 plays at 0.4, and 0.8 with a
    // scale of 2 at 1.
    SetWhilePlaying(rolling, volume * GetClipVolumeScale(rolling.Clip()), pitch);
}

void Audio::StopRollingSound(SoundSource* source) {
    if (!instance) return;
    // Without this, `rollingSoundVolume` would go on reporting the old volume of the manager's own
    // source, and the next start would be heard at it.
    RollingSource(source).volume = 0;
    RollingSource(source).Stop();
}

float Audio::rollingSoundVolume() {
    return instance ? instance->sourceBallRolling->volume : 0;
}

float Audio::rollingSoundPitch() {
    return instance ? instance->sourceBallRolling->pitch : 1;
}

void Audio::PlayShotSound(const SoundClipPtr& clip, float volume, SoundSource* source) {
    if (!instance || !soundOn || !clip) return;
    (source ? *source : *instance->sourceFx).PlayOneShot(*clip, volume * GetClipVolumeScale(clip));
}

float Audio::GetClipVolumeScale(const SoundClipPtr& clip) {
    if (!instance || !clip) return 1;
    const auto entry = instance->volumeScales.find(clip->Name());
    return entry == instance->volumeScales.end() ? 1 : entry->second;
}

void Audio::PlaySoundCollisionFloor(float volume, SoundSource* source) {
    PlayOwn(&Audio::soundCollisionFloor, volume, source);
}

void Audio::PlaySoundCollisionPipe(float volume, SoundSource* source) {
    PlayOwn(&Audio::soundCollisionPipe, volume, source);
}

void Audio::PlaySoundCollisionObject(float volume, SoundSource* source) {
    PlayOwn(&Audio::soundCollisionObject, volume, source);
}

// Takes a pointer to the member, so that callers can name a clip before there is a manager to read
// it from.
void Audio::PlayOwn(SoundClipPtr Audio::*clip, float volume, SoundSource* source) {
    if (instance) PlayShotSound(*instance.*clip, volume, source);
}

void Audio::OnCreate() {
    if (Scene::Find(kKeptObjectName)) Object().DestroyNow();
}

void Audio::OnFirstFrame() {
    Object().KeepAcrossScenes();
    Object().name = kKeptObjectName;
    SetEnabledSound(UserPrefs::getBool(kSoundKey, true));
    SetEnabledMusic(UserPrefs::getBool(kMusicKey, true));
    BuildVolumeScales();

    Object().Add<SoundListener>();
    sourceMusic = AddSilentLoop();
    // `musicModeCurrent` stays `unknown`, so a first request for either tune still sets its clip.
    sourceMusic->SetClip(soundMusicMenu);
    sourceBallRolling = AddSilentLoop();
    sourceFx = Object().Add<SoundSource>();
    // Comes last, because the static operations use the sources and the volume table as soon as
    // this is set.
    instance = this;
}

void Audio::BuildVolumeScales() {
    const std::pair<SoundClipPtr, float> rows[] = {
        {soundMusicMenu, soundMusicMenuVolume},
        {soundMusicGame, soundMusicGameVolume},
        {soundRollingFloor, soundRollingFloorVolume},
        {soundRollingPipe, soundRollingPipeVolume},
        {soundCollisionFloor, soundCollisionFloorVolume},
        {soundCollisionPipe, soundCollisionPipeVolume},
        {soundCollisionObject, soundCollisionObjectVolume},
        {soundGameButton, soundGameButtonVolume},
        {soundTrampoline, soundTrampolineVolume},
        {soundRespawn, soundRespawnVolume},
        {soundLevelFinish, soundLevelFinishVolume},
        {soundCheckpoint, soundCheckpointVolume},
        {soundButton, soundButtonVolume},
        {coin, soundcoin},
        {key, soundkey},
    };
    // Volumes are copied once, so changing a field later has no effect. Clips that share a name
    // share one scale, that of the last row.
    for (const auto& [clip, volume] : rows) {
        if (clip) volumeScales[clip->Name()] = volume;
    }
}

SoundSource& Audio::AddSilentLoop() {
    SoundSource& source = Object().Add<SoundSource>();
    source.loop = true;
    source.volume = 0;
    return source;
}

void Audio::OnFrame() {
    if (followTarget) Object().SetPosition(followTarget->Position());
    // Unscaled time lets a fade go on while game time is slowed or stopped.
    sourceMusic->volume =
        MoveTowards(sourceMusic->volume, musicVolumeTarget, musicVolumeFadeSpeed * Time::UnscaledDelta());
}

}  // namespace orb
