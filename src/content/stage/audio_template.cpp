/*
 * Gives a template whose builder adds an `Audio` to the object and fills in its clips. The call
 * itself loads nothing: the clips are loaded by name when the builder runs.
 */
#include "content/stage/audio_template.h"

#include "engine/scene/scene_object.h"
#include "foundation/sound/audio.h"

namespace orb {
namespace {

/// The effects are balanced against each other as they are synthesised; only the music is set back, behind them.
constexpr float kMusicVolume = 0.35f;

void GiveClips(Audio& audio, const std::string& firstTune) {
    // Only this clip depends on the caller. With "music_game" as the first tune, both music slots
    // load the same name at the same volume.
    audio.soundMusicMenu = SoundClip::Load(firstTune);
    audio.soundMusicMenuVolume = kMusicVolume;
    audio.soundMusicGame = SoundClip::Load("music_game");
    audio.soundMusicGameVolume = kMusicVolume;
    audio.soundRollingFloor = SoundClip::Load("roll_floor");
    audio.soundRollingPipe = SoundClip::Load("roll_pipe");
    audio.soundCollisionFloor = SoundClip::Load("hit_floor");
    audio.soundCollisionPipe = SoundClip::Load("hit_pipe");
    audio.soundCollisionObject = SoundClip::Load("hit_object");
    audio.soundGameButton = SoundClip::Load("game_button");
    audio.soundTrampoline = SoundClip::Load("trampoline");
    audio.soundRespawn = SoundClip::Load("respawn");
    audio.soundLevelFinish = SoundClip::Load("level_finish");
    audio.soundCheckpoint = SoundClip::Load("checkpoint");
    audio.soundButton = SoundClip::Load("button");
    audio.coin = SoundClip::Load("coin");
    audio.key = SoundClip::Load("key");
}

}  // namespace

Template AudioTemplate(std::string firstTune) {
    // The lambda owns the name, so the template may outlive the caller's string.
    return {"Audio",
            [firstTune = std::move(firstTune)](SceneObject& root) { GiveClips(root.Add<Audio>(), firstTune); }};
}

}  // namespace orb
