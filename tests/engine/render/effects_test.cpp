/*
 * Tests trails, lines and particles. Trails, lines and particle systems are placed in a scene,
 * moved over several frames and checked by pixels, draw calls or triangles. The particle
 * simulation is also stepped directly without an engine, to check counts and motion against
 * worked-out numbers.
 */
#include "engine/render/particle_system.h"
#include "engine/render/ribbon_renderer.h"
#include "engine/render/stage.h"
#include "support/matchers.h"

namespace orb {
namespace {

using Effects = Stage;

TEST_F(Effects, ATrailCoversTheLastStretchOfTheWayAndThenDies) {
    SceneObject& mover = Scene::Create("Mover", {-4, 0, 0});
    auto& trail = mover.Add<TrailRenderer>();
    trail.colors = {kPureRed, kPureBlue};
    trail.startWidth = trail.endWidth = 0.5f;
    trail.time = 0.5f;
    for (int frame = 1; frame <= 60; ++frame) {
        // The mover covers 8 units in 60 frames, one second, so a trail of 0.5 seconds is 4 units
        // long and reaches from x = 0 to 4.
        mover.SetPosition({-4 + frame * 8 / 60.0f, 0, 0});
        RunFrames();
    }
    Shoot();
    // x = 3 is a quarter of the way from head to tail, hence three quarters red; x = 1 is three
    // quarters of the way, hence mostly blue.
    EXPECT_TRUE(IsColor(At({3, 0, 0}), {0.75f, 0, 0.25f}, 0.05f));
    EXPECT_TRUE(IsColor(At({1, 0, 0}), {0.25f, 0, 0.75f}, 0.05f));
    EXPECT_TRUE(IsColor(At({-0.3f, 0, 0}), kBlack));
    // A width of 0.5 reaches only 0.25 to either side of the path.
    EXPECT_TRUE(IsColor(At({2, 0.5f, 0}), kBlack));

    RunFor(0.6);
    EXPECT_EQ(Graphics::DrawFrame().triangles, 0);
}

TEST_F(Effects, ALineRunsThroughItsObjectsPoints) {
    auto& line = Scene::Create("Line", {0, 2, 0}).Add<LineRenderer>();
    // The repeated point makes a stretch of no length, which has no direction of its own and must
    // not spoil the joint.
    line.points = {{-3, 0, 0}, {0, 0, 0}, {0, 0, 0}, {3, -3, 0}};
    line.startWidth = line.endWidth = 0.5f;
    Shoot();
    EXPECT_TRUE(IsColor(At({-2, 2, 0}), kWhite));
    EXPECT_TRUE(IsColor(At({2, 0, 0}), kWhite));
    // The object's height of 2 lifts the line off the origin; points taken as world positions
    // would run right through it.
    EXPECT_TRUE(IsColor(At(kZero), kBlack));
}

TEST_F(Effects, ParticlesStayBehindUnlessTheyMoveWithTheirObjectAndShareACall) {
    const ParticleSettings still{.burst = 1, .speed = {0}, .size = {1}};
    SceneObject& emitter = Scene::Create("Emitter", {-3, 0, 0});
    emitter.Add<ParticleSystem>(still, Flat(kPureRed));
    emitter.Add<ParticleSystem>(still, Flat(kPureGreen)).movesWithObject = true;
    RunFrames();
    emitter.SetPosition({3, 0, 0});
    Shoot();
    EXPECT_TRUE(IsColor(At({-3, 0, 0}), kPureRed));
    EXPECT_TRUE(IsColor(At({3, 0, 0}), kPureGreen));
    // Two systems with different materials still come to one call.
    EXPECT_EQ(Graphics::Stats().drawCalls, 1);
}

TEST(Particles, ARoundEmitsItsBurstAndRateAtAnyFrameRateAndThenEnds) {
    for (const int fps : {7, 60}) {
        ParticleSimulation particles;
        particles.settings = {.duration = 0.5f, .burst = 10, .rate = 41, .lifetime = {2}};
        particles.Play();
        for (int frame = 0; frame < fps; ++frame) particles.Step(1.0f / fps);
        // The rate adds 41 * 0.5 = 20.5, so 20 whole particles, to the burst of 10. At 7 frames a
        // second the round ends in the middle of a step, yet the count must not differ. With a
        // lifetime of 2, none has died after one second.
        EXPECT_EQ(particles.Count(), 30) << fps;
        particles.Emit(1000);
        EXPECT_EQ(particles.Count(), particles.settings.maxParticles);
        particles.Step(2);
        EXPECT_FALSE(particles.IsPlaying());
    }
}

TEST(Particles, FollowGravityAndDrag) {
    // Without drag one second gives x = 4 and y = -10 / 2 = -5. With drag 2 the speed decays as
    // exp(-2t): x = 4 * (1 - exp(-2)) / 2 = 1.7293 and y = -5 + 5 * (1 - exp(-2)) / 2 = -2.8383.
    const std::pair<float, Vector3> cases[] = {{0, {4, -5, 0}}, {2, {1.7293f, -2.8383f, 0}}};
    for (const auto& [drag, afterOneSecond] : cases) {
        ParticleSimulation particles;
        particles.settings = {
            .direction = kRight, .spread = 0, .lifetime = {2}, .speed = {4}, .gravity = {0, -10, 0}, .drag = drag};
        particles.Emit(1);
        // A single step of a whole second must land on the exact result, so simply adding speed
        // times time would not pass.
        particles.Step(1);
        // With one particle, the middle of the bounds is its position.
        EXPECT_TRUE(IsNear(particles.GetBounds().center, afterOneSecond, 0.01f));
    }
}

}  // namespace
}  // namespace orb
