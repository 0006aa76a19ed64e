/*
 * Times the shots of a cannon and a rolling ball spawner and follows the shots until they vanish.
 * Each template notes the time at which it builds a shot, and the shots are counted as children of
 * their spawner. A long interval of 100 is used where a test wants a single shot to follow. World
 * resets must both clear the shots and restart the spawner's timing.
 */
#include "element_test.h"
#include "level/spawners/ball_spawners.h"
#include "level/spawners/bullet_ball.h"
#include "level/spawners/rolling_ball.h"

namespace orb {
namespace {

using namespace testing;

constexpr Vector3 kMuzzle{0, 10, 0};

struct Spawners : ElementTest {
    /// It faces along the world's x.
    template <class Spawner>
    Spawner& AddSpawner() {
        return level.AddChild("Spawner", kMuzzle).SetRotation(Euler(0, 90, 0)).Add<Spawner>();
    }

    // The builder runs for each shot, so shotTimes holds one entry per shot, in order. It captures
    // the fixture, so the template must not be used after the fixture is gone.
    template <class Shot>
    Template ShotTemplate(bool falls) {
        return {"Shot", [this, falls](SceneObject& shot) {
                    shot.Add<MeshRenderer>(Primitives::Sphere(), MakeMaterial());
                    shot.Add<SphereCollider>();
                    shot.Add<RigidBody>().useGravity = falls;
                    shot.Add<Shot>();
                    shotTimes.push_back(Time::Now());
                }};
    }

    BulletBallSpawner2& AddCannon(const SpawnTiming& timing) {
        auto& cannon = AddSpawner<BulletBallSpawner2>();
        // Assigns only the timing part of the cannon and leaves its other fields alone.
        static_cast<SpawnTiming&>(cannon) = timing;
        cannon.bulletBall = ShotTemplate<BulletBall>(false);
        cannon.bulletSpeed = 5;
        // The end is in the spawner's own space. With the quarter turn it lies 10 along the
        // world's x, a flight of 2 seconds at speed 5.
        cannon.bulletEndLocal = {0, 0, 10};
        return cannon;
    }

    std::vector<double> shotTimes;
};

TEST_F(Spawners, AResetClearsTheShotsAndBringsTheDelayAgain) {
    const SceneObject& cannon = AddCannon({.delay = 2, .interval = 1}).Object();
    test.RunFor(4.5);
    // Shots leave at 2, 3 and 4 and live for 2 seconds, so at 4.5 the first is gone and two
    // remain.
    EXPECT_EQ(cannon.ChildCount(), 2);
    EventManager::WorldReset();
    test.RunFor(1);
    EXPECT_EQ(cannon.ChildCount(), 0);
    test.RunFor(2.5);
    // The reset at 4.5 brings the delay of 2 again, so the next shots come at 6.5 and 7.5 and not
    // at 5.
    EXPECT_THAT(shotTimes, Pointwise(DoubleNear(0.05), {2.0, 3.0, 4.0, 6.5, 7.5}));
}

TEST_F(Spawners, JitterNeverAddsUp) {
    AddCannon({.interval = 1, .intervalVariation = 0.4f});
    test.RunFor(59.5);
    // The slots are 0 to 59. The last shot comes by 59.4 even with the full variation, so 59.5
    // seconds hold exactly 60.
    ASSERT_EQ(shotTimes.size(), 60u);
    double widest = 0;
    for (size_t slot = 0; slot < shotTimes.size(); ++slot) widest = std::max(widest, std::abs(shotTimes[slot] - slot));
    // Each shot is measured from its own whole second. Variations that added up would drift past
    // 0.45 over 60 shots, while the lower bound shows that the times do vary.
    EXPECT_THAT(widest, AllOf(Gt(0.3), Lt(0.45)));
}

TEST_F(Spawners, ABulletHoldsItsLineThroughAHitAndVanishesAtItsEnd) {
    const SceneObject& cannon = AddCannon({.interval = 100}).Object();
    // The target sits 0.7 to the side, so the hit is off centre and would push an ordinary body
    // out of its line.
    RigidBody& target = Drop(kMuzzle + Vector3(3, 0, 0.7f));
    target.useGravity = false;
    test.RunFor(1.6);
    const Ref<SceneObject> bullet = cannon.Child(0);
    EXPECT_TRUE(IsNear(bullet->Position(), kMuzzle + kRight * 8.0f, 0.3f));
    EXPECT_NEAR(bullet->Position().z, 0, 0.02f);
    EXPECT_GT(length(target.Velocity()), 1);
    EXPECT_TRUE(IsNear(bullet->LocalScale(), kOne));
    // At 1.6 seconds the bullet is at 1.6 * 5 = 8. By 2.2 it would be at 11, past its end at 10,
    // so it must be gone.
    test.RunFor(0.6);
    EXPECT_FALSE(bullet);
}

TEST_F(Spawners, ARollingBallIsEasedOutPushedOffAndShrinksAwayAtTheEndOfItsFall) {
    auto& spawner = AddSpawner<RollingBallSpawner>();
    spawner.rollingBall = ShotTemplate<RollingBall>(true);
    spawner.interval = 100;
    spawner.fallDistance = 20;
    // The level is not ready yet, so a whole second must pass without a shot.
    test.RunFor(1);
    EXPECT_THAT(shotTimes, IsEmpty());

    SetReady();
    test.RunFor(0.1);
    const Ref<RigidBody> ball = spawner.Object().Child(0).Require<RigidBody>();
    // The ball is kinematic while it is eased out. The change to an ordinary body marks the push,
    // which must come about 1.1 in front of the muzzle.
    ASSERT_TRUE(test.RunUntil([&] { return !ball->IsKinematic(); }, 0.4));
    EXPECT_TRUE(IsNear(ball->Position(), kMuzzle + kRight * 1.1f, 0.05f));
    // Stops the run 2.5 short of the 20 allowed, where the ball should be at about half its size
    // and no longer collide.
    ASSERT_TRUE(test.RunUntil([&] { return ball->Object().Position().y < kMuzzle.y - 17.5f; }));
    EXPECT_NEAR(ball->Velocity().x, 2, 0.01f);
    EXPECT_NEAR(ball->Object().LocalScale().x, 0.5f, 0.1f);
    EXPECT_FALSE(ball->Object().Require<Collider>().IsEnabled());
    test.RunFor(0.3);
    EXPECT_FALSE(ball);

    // The second reset catches a ball on its way out.
    for (const int left : {0, 1}) {
        EXPECT_EQ(spawner.Object().ChildCount(), left);
        EventManager::WorldReset();
        test.RunFor(0.2);
    }
    EXPECT_EQ(spawner.Object().ChildCount(), 1);
    EXPECT_THAT(shotTimes, SizeIs(3));
}

}  // namespace
}  // namespace orb
