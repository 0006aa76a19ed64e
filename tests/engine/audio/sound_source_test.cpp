/*
 * Plays real clips through the sound system and checks what comes out, by play position and by the
 * level of the recorded output. Tests on the Sound fixture are themselves a TestEngine: they make
 * a source, run frames so that sound is rendered, and take the recording from a SoundProbe. The
 * last tests need no engine and decode the clip files directly, to check their loudness and how
 * their loops join.
 */
#include "engine/audio/sound_source.h"

#include <numeric>

#include <gtest/gtest.h>

#include "engine/assets/asset_files.h"
#include "engine/audio/ogg_reader.h"
#include "engine/audio/sound_listener.h"
#include "engine/audio/sound_system.h"
#include "engine/core/fatal_error.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "support/sound_probe.h"
#include "support/test_engine.h"

namespace orb {
namespace {

constexpr float kSilence = 1e-4f;

struct Sound : testing::Test, TestEngine {
    SoundSource& Source(const std::string& clip, bool loop = false) {
        SoundSource& source = Scene::Create("Source").Add<SoundSource>();
        source.SetClip(SoundClip::Load(clip));
        source.loop = loop;
        return source;
    }

    /// Lets a change settle, then records.
    Recording Listen(double seconds) {
        SoundProbe& probe = Engine::Get<SoundProbe>();
        RunFrames(3);
        // Taking a recording also empties the probe, so this throws away the frames in which the
        // change was still settling.
        probe.Take();
        RunFor(seconds);
        return probe.Take();
    }
};

struct SoundOutput : Sound, testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(WithAndWithoutADevice, SoundOutput, testing::Bool());

TEST_P(SoundOutput, PositionFollowsRealTimeAndPitch) {
    // The position must advance in the same way whether or not a probe is there to take the
    // output.
    if (GetParam()) Engine::Get<SoundProbe>();
    SoundSource& source = Source("roll_floor", true);  // Three seconds long.
    Time::SetScale(0);
    source.pitch = 2;
    source.SetPlayPosition(0.5);
    source.Play();
    RunFor(2);
    // Two seconds at pitch 2 add 4 to the start at 0.5, and 4.5 wraps round the three-second clip
    // to 1.5. The time scale of 0 must not hold the sound back.
    EXPECT_NEAR(source.PlayPosition(), 1.5, 0.001);

    source.loop = false;
    // From 1.5 this reaches 1.5 + 0.7 * 2 = 2.9, just short of the end. The next 0.1 s would reach
    // 3.1, so the source stops and its position returns to 0.
    RunFor(0.7);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.PlayPosition(), 0);
}

TEST_F(Sound, FadesInAStraightLineWithDistanceAndPansUnlessSpread) {
    SceneObject& ears = Scene::Create("Ears").Add<SoundListener>().Object();
    SoundSource& source = Source("roll_floor", true);
    source.spatialBlend = 1;
    source.spread = 360;
    source.maxDistance = 31;
    source.Play();
    // Three seconds cover the whole loop once, so levels taken at different times compare the same
    // material.
    const float near = Listen(3).Level();
    ASSERT_GT(near, 0.03f);

    ears.SetPosition({-16, 0, 0});
    const Recording halfway = Listen(3);
    // Half the level at distance 16 fits a straight fall from 1 to 31: (31 - 16) / (31 - 1) = 0.5.
    // With a spread of 360 both ears get the same.
    EXPECT_NEAR(halfway.LeftLevel() / near, 0.5f, 0.01f);
    EXPECT_NEAR(halfway.RightLevel() / near, 0.5f, 0.01f);

    source.spread = 0;
    const Recording onTheRight = Listen(0.5);
    EXPECT_GT(onTheRight.RightLevel(), 3 * onTheRight.LeftLevel());

    ears.SetPosition({-40, 0, 0});
    EXPECT_LT(Listen(0.5).Level(), kSilence);
    ears.SetPosition(kZero);
    EXPECT_NEAR(Listen(3).Level() / near, 1, 0.01f);
}

TEST_F(Sound, AStreamPlaysTheFileFromTheSoughtPlaceAndRoundItsEnd) {
    SoundProbe& probe = Engine::Get<SoundProbe>();
    SoundSource& source = Source("music_game", true);
    // Starting two seconds before the end makes the five seconds of play cross it and go on three
    // seconds into the file.
    const double start = source.Clip()->Length() - 2;
    source.SetPlayPosition(start);
    source.Play();
    RunFor(5);

    const Recording heard = probe.Take();
    OggReader file(source.Clip()->Path());
    file.Seek(start);
    const std::vector<int16_t> expected = file.Read(std::ssize(heard.left), true);
    // The output lags behind the file by one millisecond, counted here in frames. The comparison
    // shifts by it, since even a small offset would make the samples differ.
    constexpr size_t kLimiterDelay = SoundSystem::kLoopbackRate / 1000;
    float worst = 0;
    for (size_t i = 0; i + kLimiterDelay < heard.left.size(); ++i) {
        // The file's samples are interleaved in pairs, so 2 * i picks the left one, and dividing
        // by 32768 brings 16-bit values to the recording's scale.
        worst = std::max(worst, std::abs(heard.left[i + kLimiterDelay] - expected[2 * i] / 32768.0f));
    }
    EXPECT_LT(worst, 0.001f);
}

TEST_F(Sound, AStreamThatRanDryPlaysOn) {
    Source("music_menu", true).Play();
    Listen(0.5);
    // Room for three seconds of stereo, rendered in one call with no frame in between to top up
    // the stream.
    std::vector<float> longFrame(2 * 3 * SoundSystem::kLoopbackRate);
    Engine::Get<SoundSystem>().RenderLoopback(longFrame);
    EXPECT_GT(Listen(0.5).Level(), 0.03f);
}

TEST_F(Sound, OneShotsOverlapAndEndWithTheirObject) {
    Engine::Get<SoundProbe>();
    SoundSource& source = Source("level_finish");
    source.PlayOneShot(*source.Clip(), 0.2f);
    const float single = Listen(0.5).Level();
    // Switching the object off must cut the one-shot short, and a Play while it is off must not
    // start anything.
    source.Object().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_LT(Listen(0.2).Level(), kSilence);

    source.Object().SetActive(true);
    for (int i = 0; i < 2; ++i) source.PlayOneShot(*source.Clip(), 0.2f);
    // Two copies started together add up sample by sample, so the level doubles rather than
    // growing as it would for unrelated sounds.
    EXPECT_NEAR(Listen(0.5).Level() / single, 2, 0.02f);
    source.Object().Destroy();
    EXPECT_LT(Listen(0.2).Level(), kSilence);
}

TEST_F(Sound, AFloodOfHitsNeitherClipsNorStarvesALoop) {
    SoundProbe& probe = Engine::Get<SoundProbe>();
    SoundSource& source = Source("roll_floor", true);
    // The hits start before the loop, so the loop has to find its place when they have already
    // claimed theirs.
    for (int i = 0; i < 400; ++i) source.PlayOneShot(*SoundClip::Load("hit_floor"), 5);
    source.Play();
    RunFor(2);
    EXPECT_LE(probe.Take().Peak(), 1.001f);
    EXPECT_GT(Listen(0.5).Level(), 0.02f);
}

TEST_F(Sound, WithoutSpeakersItWarnsAndCarriesOn) {
    // OpenAL Soft reads this variable when it looks for an output, so it must be set before the
    // speakers are opened.
    setenv("ALSOFT_DRIVERS", "none", 1);
    Engine::Get<SoundSystem>().OpenSpeakers();
    EXPECT_EQ(log.Count("No sound device"), 1);
    SoundSource& source = Source("music_menu");
    source.Play();
    RunFor(1);
    // Without a device the position still has to follow the clock.
    EXPECT_NEAR(source.PlayPosition(), 1, 0.001);
}

TEST_F(Sound, AMissingClipIsFatal) {
    EXPECT_THROW(SoundClip::Load("no_such_clip"), FatalError);
}

/// The first channel, from -1 to 1.
std::vector<float> Decode(const std::string& asset) {
    OggReader file(AssetFiles::Path(asset));
    const std::vector<int16_t> frames = file.Read(file.Frames());
    std::vector<float> samples;
    for (size_t i = 0; i < frames.size(); i += file.Channels()) samples.push_back(frames[i] / 32768.0f);
    return samples;
}

TEST(SynthesisedClips, AreAudibleAndDoNotClip) {
    const std::vector<std::string> assets = AssetFiles::List("sounds");
    // An empty list would let the loop below pass without checking a clip.
    ASSERT_FALSE(assets.empty());
    for (const std::string& asset : assets) {
        SCOPED_TRACE(asset);
        const std::vector<float> samples = Decode(asset);
        const float peak = Recording{samples, samples}.Peak();
        EXPECT_GT(peak, 0.1f);
        EXPECT_LT(peak, 0.95f);
    }
}

TEST(SynthesisedClips, LoopsWrapWithAStepLikeAnyOther) {
    for (const std::string name : {"roll_floor", "roll_pipe", "saw", "slot_reel", "music_menu", "music_game"}) {
        const std::vector<float> samples = Decode("sounds/" + name + ".ogg");
        std::vector<float> steps(samples.size());
        std::adjacent_difference(samples.begin(), samples.end(), steps.begin());
        const float usualStep = Recording{steps, steps}.Level();
        // The jump from the last sample back to the first is what a listener would hear as a
        // click. It is judged against the clip's own usual step, because a noisy clip hides a
        // larger jump than a smooth one.
        EXPECT_LT(std::abs(samples.front() - samples.back()), 3 * usualStep) << name;
    }
}

}  // namespace
}  // namespace orb
