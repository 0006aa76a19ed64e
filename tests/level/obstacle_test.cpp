/*
 * Checks when an obstacle makes its hit sound and how loud it is. The fixture sets up the audio
 * and a ground block, each test puts an obstacle in the air, and the sound probe reports which
 * sounds started and at what volume. Box also makes its box the object that Audio follows, so the
 * listener stays with the source. Time moves on only through the test driver, so a test sets a
 * velocity first and then runs a span to collect what it caused.
 */
#include "level/obstacles/obstacle.h"

#include "content/stage/audio_template.h"
#include "element_test.h"
#include "foundation/sound/audio.h"
#include "support/sound_probe.h"

namespace orb {
namespace {

/// A loose box in the air with its hit sound, which the listener follows.
struct ObstacleSounds : ElementTest {
    ObstacleSounds() {
        AudioTemplate().Instantiate();
        AddBlock(level, {0, -0.5f, 0}, {40, 1, 40});
        test.RunFrames();
    }

    // Gravity is off, so the box changes its motion only through what a test sets and what it runs
    // into.
    RigidBody& Box(bool tumbles) {
        Scene::Build([&] {
            Audio::followTarget = &AddBlock(level, {0, 3, 0});
            auto& obstacle = Audio::followTarget->Add<Obstacle>();
            obstacle.soundHit = SoundClip::Load("hit_box");
            obstacle.angularVelocitySound = tumbles;
            Audio::followTarget->Add<RigidBody>().useGravity = false;
        });
        test.RunFrames(2);
        return Audio::followTarget->Require<RigidBody>();
    }

    // Returns the volumes in the order the sounds started. An empty result means that nothing
    // sounded, and ElementsAre with one matcher also demands that there was exactly one sound.
    std::vector<float> VolumesAfter(double seconds) {
        test.RunFor(seconds);
        std::vector<float> volumes;
        for (const SoundProbe::Start& start : probe.TakeStarts()) volumes.push_back(start.volume);
        return volumes;
    }

    SoundProbe& probe = Engine::Get<SoundProbe>();
};

TEST_F(ObstacleSounds, AHitIsAsLoudAsTheChangeOfVelocity) {
    RigidBody& box = Box(false);
    // The box starts 3 up and heads down at 25 a second, so half a second is ample to reach the
    // ground. The speed of 25 must give a volume of about 0.5.
    box.SetVelocity({0, -25, 0});
    EXPECT_THAT(VolumesAfter(0.5), testing::ElementsAre(testing::FloatNear(0.5f, 0.05f)));
}

TEST_F(ObstacleSounds, AnObstacleThatHasASourceSoundsThroughIt) {
    // The source is added before the obstacle and with settings unlike those expected later, which
    // shows which of them the obstacle takes over and which it leaves alone.
    SoundSource* own = nullptr;
    Scene::Build([&] {
        SceneObject& block = AddBlock(level, {0, 3, 0});
        own = &block.Add<SoundSource>();
        own->loop = true;
        own->spatialBlend = 0.5f;
        block.Add<Obstacle>().soundHit = SoundClip::Load("hit_box");
    });
    test.RunFrames(2);
    const SceneObject& block = own->Object();
    EXPECT_EQ(block.GetAll<SoundSource>().size(), 1);
    ASSERT_TRUE(own->Clip());
    EXPECT_EQ(own->Clip()->Name(), "hit_box");
    EXPECT_FALSE(own->loop);
    EXPECT_EQ(own->maxDistance, 30);
    EXPECT_EQ(own->dopplerLevel, 0.1f);
    EXPECT_EQ(own->spatialBlend, 0.5f) << "the rest of the source's own settings stay";
}

TEST_F(ObstacleSounds, OnlyATumblerSoundsWhenItsSpinJumps) {
    for (const bool tumbles : {false, true}) {
        RigidBody& box = Box(tumbles);
        box.SetAngularVelocity({0.5f, 0, 0});
        EXPECT_THAT(VolumesAfter(0.1), testing::IsEmpty()) << "a small change";
        // The x part stays at 0.5, so the jump is 1.5 about y alone and must sound at about 0.75,
        // half its size. The earlier change of 0.5 must stay silent for both kinds.
        box.SetAngularVelocity({0.5f, 1.5f, 0});
        const auto volumes = VolumesAfter(0.1);
        if (tumbles) {
            EXPECT_THAT(volumes, testing::ElementsAre(testing::FloatNear(0.75f, 0.02f)));
        } else {
            EXPECT_THAT(volumes, testing::IsEmpty());
        }
        // The next round puts its box in the same place, so this one has to be gone at once.
        box.Object().DestroyNow();
    }
}

}  // namespace
}  // namespace orb
