/*
 * Drives the Audio singleton through its static calls and observes it through the sound probe, the
 * saved preferences and the two sources on its object. Start must come first in a test that
 * expects sound, because Audio ignores calls until a frame has run. The probe's readings are
 * drained as they are taken, so a bare Take discards what was heard so far.
 */
#include "foundation/sound/audio.h"

#include <set>

#include <gmock/gmock.h>

#include "content/stage/audio_template.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "foundation/user_prefs.h"
#include "support/sound_probe.h"
#include "support/test_engine.h"

namespace orb {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::FloatEq;
using testing::IsEmpty;

struct SoundManager : testing::Test, TestEngine {
    void Start() {
        audio = AudioTemplate().Instantiate().Require<Audio>();
        audio->soundMusicMenuVolume = audio->soundMusicGameVolume = 0.8f;
        audio->soundCollisionPipeVolume = audio->soundRollingPipeVolume = 0.5f;
        RunFrames();
    }
    // Both accessors rely on the order of the sources on the object: music first, the rolling loop
    // second.
    SoundSource& Music() { return *audio->Object().GetAll<SoundSource>()[0]; }
    SoundSource& Rolling() { return *audio->Object().GetAll<SoundSource>()[1]; }

    SoundProbe& probe = Engine::Get<SoundProbe>();
    Ref<Audio> audio;
};

TEST_F(SoundManager, DoesNothingUntilItsFirstFrame) {
    AudioTemplate().Instantiate();
    ASSERT_NE(Audio::GetInstance(), nullptr);
    Audio::ToggleSound();
    Audio::ToggleMusic();
    Audio::PlaySoundButton();
    Audio::SetRollingSoundMode(RollingMode::floor);
    Audio::StopRollingSound();
    EXPECT_THAT(probe.TakeStarts(), IsEmpty());
    EXPECT_FALSE(Audio::isEnabledSound());
    // The first frame switches sound and music on, which shows that the two toggles above left no
    // trace.
    RunFrames();
    EXPECT_TRUE(Audio::isEnabledSound());
    EXPECT_EQ(UserPrefs::getInt("isEnabledMusic", -1), 1);
}

TEST_F(SoundManager, MusicFadesInRealTimeAndResumesWhereItIs) {
    Start();
    Time::SetScale(0);
    Audio::StartMusic(MusicMode::menu, 2);
    // The 2 is a change of volume per second: 0.2 s gives 0.4, and the target of 0.8 is reached
    // after 0.4 s. Time scale 0 must not stop it.
    RunFor(0.2);
    EXPECT_NEAR(Music().volume, 0.4f, 0.001f);
    RunFor(0.8);
    EXPECT_EQ(Music().volume, 0.8f);
    EXPECT_GT(probe.Take().Level(), 0.03f);

    Audio::StopMusic(2);
    RunFor(0.5);
    // Drops the half second that contains the fade, so that the next reading covers silence alone.
    probe.Take();
    RunFor(0.5);
    EXPECT_LT(probe.Take().Peak(), 1e-4f);

    Audio::StartMusic(MusicMode::unknown, 2);
    RunFor(1);
    EXPECT_GT(probe.Take().Level(), 0.03f);
    EXPECT_EQ(Music().Clip()->Name(), "music_menu");
    // The run times add up to 3 s (0.2 + 0.8 + 0.5 + 0.5 + 1), so the clip kept advancing while it
    // was faded out.
    EXPECT_NEAR(Music().PlayPosition(), 3, 0.01);
}

TEST_F(SoundManager, TheGameTuneStartsAtOneOfItsSectionsOnceMusicIsOn) {
    UserPrefs::setBool("isEnabledMusic", false);
    Start();
    Audio::StartMusic(MusicMode::menu, 2);
    EXPECT_FALSE(Music().IsPlaying());

    Audio::SetEnabledMusic(true);
    std::set<float> starts;
    // The toggle alternates between off and on, so half of the forty passes switch music on. The
    // set keeps the distinct positions in ascending order.
    for (int i = 0; i < 40; ++i) {
        Audio::StartMusic(MusicMode::menu, 2);
        Audio::ToggleMusic();
        starts.insert(static_cast<float>(Music().PlayPosition()));
    }
    EXPECT_THAT(starts, ElementsAre(0, 31.4f, 75, 129.37f));
    EXPECT_GT(Music().Clip()->Length(), 150);
}

TEST_F(SoundManager, ShotsAreScaledByTheirClipAndObeyTheSwitch) {
    Start();
    Audio::PlaySoundCollisionPipe(0.6f);
    Audio::PlayShotSound(SoundClip::Load("peg"), 0.7f);
    Audio::PlayShotSound(nullptr, 1);
    Audio::ToggleSound();
    Audio::PlaySoundCoin();
    // The pipe hit is 0.6 times the volume 0.5 from Start. The peg keeps its own 0.7, and neither
    // the null clip nor the coin after the toggle starts anything.
    EXPECT_THAT(probe.TakeStarts(), ElementsAre(FieldsAre("hit_pipe", FloatEq(0.3f)), FieldsAre("peg", 0.7f)));
    EXPECT_FALSE(UserPrefs::getBool("isEnabledSound", true));
}

TEST_F(SoundManager, TheRollingLoopRestartsOnlyForAnotherSurface) {
    Start();
    // There is no previous surface at first, so nothing starts; the repeated pipe and the closing
    // previousMode leave the running loop alone.
    for (RollingMode mode : {RollingMode::previousMode, RollingMode::floor, RollingMode::pipe, RollingMode::pipe,
                             RollingMode::previousMode}) {
        Audio::SetRollingSoundMode(mode);
    }
    EXPECT_THAT(probe.TakeStarts(), ElementsAre(FieldsAre("roll_floor", 0), FieldsAre("roll_pipe", 0)));

    Audio::SetRollingSoundValues(0.6f, 0.9f);
    EXPECT_EQ(Audio::rollingSoundVolume(), 0.6f);
    // An explicit null as third argument halves the result: 0.6 times the pipe volume 0.5 is 0.3.
    Audio::SetRollingSoundValues(0.6f, 0.9f, nullptr);
    EXPECT_EQ(Audio::rollingSoundVolume(), 0.3f);

    Audio::ToggleSound();
    Audio::SetRollingSoundMode(RollingMode::pipe);
    EXPECT_FALSE(Rolling().IsPlaying());
}

TEST_F(SoundManager, TheFirstOneOutlivesSceneLoadsAndFollowsItsTarget) {
    Start();
    Audio::StartMusic(MusicMode::menu, 2);
    Scene::Register("Next", [] {
        // The new scene brings a second Audio, which has to give way to the one already playing.
        AudioTemplate().Instantiate();
        Audio::followTarget = Scene::Create("Ball", {1, 2, 3});
    });
    Scene::Load("Next");
    RunFrames(2);
    EXPECT_THAT(Scene::FindAll<Audio>(), ElementsAre(audio.Get()));
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_EQ(audio->Object().Position(), Vector3(1, 2, 3));
}

}  // namespace
}  // namespace orb
