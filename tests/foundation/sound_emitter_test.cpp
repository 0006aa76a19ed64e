/*
 * Rolls and drops a physical ball and listens to what its SoundEmitter plays. The constructor sets
 * up Audio and a floor and runs a frame, so that Audio accepts calls before a ball is made. Ball
 * configures the emitter either for hits or for rolling, and LevelAfter measures the loudness once
 * a change has settled.
 */
#include "foundation/sound/sound_emitter.h"

#include <gtest/gtest.h>

#include "content/stage/audio_template.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "foundation/events/event_manager.h"
#include "foundation/sound/audio.h"
#include "support/sound_probe.h"
#include "support/test_engine.h"

namespace orb {
namespace {

struct Emitter : testing::Test, TestEngine {
    Emitter() {
        AudioTemplate().Instantiate();
        // The box is 1 high and centred at -1, so its top is at -0.5, where a ball of radius 0.5
        // at height 0 touches it.
        Scene::Create("Floor", {0, -1, 0}).Add<BoxCollider>(Vector3(400, 1, 400));
        RunFrames();
    }

    /// A ball that the listener follows; at height 0 it lies on the floor.
    RigidBody& Ball(float height, bool rolls) {
        Scene::Build([&] {
            Audio::followTarget = Scene::Create("Ball", {0, height, 0});
            Audio::followTarget->Add<SphereCollider>();
            Audio::followTarget->Add<RigidBody>().angularDrag = 0;
            SoundEmitter& emitter = Audio::followTarget->Add<SoundEmitter>();
            (rolls ? emitter.soundRoll : emitter.sound) = SoundClip::Load(rolls ? "roll_floor" : "hit_box");
            emitter.playRollSound = rolls;
        });
        return Audio::followTarget->Require<RigidBody>();
    }

    float LevelAfter(double seconds) {
        RunFor(seconds);
        // Discards the sound of the waiting time; the level covers the next 0.3 s alone.
        probe.Take();
        RunFor(0.3);
        return probe.Take().Level();
    }

    SoundProbe& probe = Engine::Get<SoundProbe>();
};

TEST_F(Emitter, AHitIsAsLoudAsTheChangeOfVelocity) {
    RigidBody& ball = Ball(1.1f, false);
    // Without gravity the ball arrives at its starting speed of 10, which should give a volume
    // near 0.2.
    ball.useGravity = false;
    ball.SetVelocity({0, -10, 0});
    RunFor(0.5);
    const auto starts = probe.TakeStarts();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_NEAR(starts[0].volume, 0.2f, 0.02f);
    EXPECT_GT(probe.Take().Peak(), 0.03f);
}

TEST_F(Emitter, RollsOnlyOnTheGroundUnfrozenAndWithSoundOn) {
    constexpr float kSilence = 1e-3f;
    RigidBody& ball = Ball(0, true);
    ball.SetVelocity({0, 0, 10});
    // A spin of 20 at radius 0.5 matches the speed of 10, so the ball rolls without slipping.
    ball.SetAngularVelocity({20, 0, 0});
    EXPECT_GT(LevelAfter(1), 0.01f);
    EXPECT_NEAR(ball.Object().GetAll<SoundSource>()[1]->volume, 0.25f, 0.02f);

    EventManager::GameFreeze();
    EXPECT_LT(LevelAfter(0.1), kSilence);
    EventManager::GameUnfreeze();
    EXPECT_GT(LevelAfter(0.5), 0.01f);

    Audio::ToggleSound();
    EXPECT_LT(LevelAfter(0.1), kSilence);
    Audio::ToggleSound();
    EXPECT_GT(LevelAfter(0.5), 0.01f);

    // Still moving forward, but thrown up fast enough to stay in the air for the whole 0.9 s.
    ball.SetVelocity({0, 20, 10});
    EXPECT_LT(LevelAfter(0.6), kSilence);
}

}  // namespace
}  // namespace orb
