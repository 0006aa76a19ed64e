/*
 * Runs moving platforms and related elements through simulated time and compares where they are
 * with poses worked out by hand. The fixture builds elements in a level, a test adjusts their
 * fields, and SetReady then starts them. World resets and freezes are sent through EventManager,
 * as events that reach all the elements together. Timings in the tests count from SetReady, so
 * fields are set before it.
 */
#include "element_test.h"
#include "level/elements/self_removing.h"
#include "level/obstacles/rotor.h"
#include "level/platforms/conveyor.h"
#include "level/platforms/platform_balance.h"
#include "level/platforms/platform_hinge.h"
#include "level/platforms/platform_mobile.h"
#include "level/platforms/push_object.h"

namespace orb {
namespace {

struct Platforms : ElementTest {
    // The platform travels to 4 along z from where it is put. Callers get it back before the level
    // is ready, so they can still change its offsets and waits.
    PlatformMobile& AddMobile(const Vector3& position, float speed) {
        auto& mobile = AddBody(level, position).Add<PlatformMobile>();
        mobile.finishPositionOffset = {0, 0, 4};
        mobile.speed = speed;
        return mobile;
    }

    /// One of each element that has a pose to return to, turned and away from the origin. All move by themselves.
    std::vector<SceneObject*> AddMovers() {
        AddMobile({10, 5, 0}, 1);
        AddBody(level, {20, 5, 0}).Add<Propeller>();
        AddBody(level, {30, 5, 0}).Add<PlatformBalance>().autoMovement = true;
        AddBlock(level, {40, 5, 0}).Add<PlatformHinge>();
        AddBody(level, {50, 5, 0}).Add<PushObject>();
        // Every child of the level is turned and returned, so this expects a level that holds
        // nothing but the five movers. Their order here is the order of the letters in the reset
        // test.
        for (SceneObject* mover : level.Children()) mover->SetRotation(Euler(20, 30, 0));
        return level.Children();
    }

    /// A point off every axis, which shows both a move and a turn.
    static Vector3 Corner(const SceneObject& object) { return object.TransformPoint({1, 2, 3}); }
    // Gives the angle between the forward axis and the horizontal, in degrees. The absolute value
    // drops the direction, so a platform that tips by 10 either way reads 10.
    static float Tilt(const SceneObject& object) { return Degrees(std::asin(std::abs(object.Forward().y))); }
};

TEST_F(Platforms, AResetRestoresOnlyAPoseThatWasTaken) {
    const auto movers = AddMovers();
    std::vector<Vector3> starts;
    for (const SceneObject* mover : movers) starts.push_back(Corner(*mover));
    // Gives one letter for each mover, in the order they were added, so a failed comparison such
    // as "yynyy" names the third one as out of place.
    const auto atStart = [&] {
        std::string marks;
        for (size_t i = 0; i < movers.size(); ++i) marks += IsNear(Corner(*movers[i]), starts[i], 0.01f) ? 'y' : 'n';
        return marks;
    };

    // No pose has been taken yet, so this reset must not send anything to a default pose at the
    // origin. The ready signal is for another level and must not start these movers either.
    EventManager::WorldReset();
    LevelController::FireLevelReady(Scene::Create("Another Level"));
    test.RunFor(1);
    EXPECT_EQ(atStart(), "yyyyy") << "before their level is ready";
    SetReady();
    EventManager::WorldReset();
    EXPECT_EQ(atStart(), "yyyyy") << "before their first step";

    // SetReady comes while the movers are away from their starts. If that took their present pose
    // as the one to return to, the reset would leave them displaced and the marks would read "n".
    // The doubled reset and the second round check that the stored pose survives being used.
    for (int round = 0; round < 2; ++round) {
        test.RunFor(1);
        EXPECT_EQ(atStart(), "nnnnn") << round;
        SetReady();
        EventManager::WorldReset();
        EventManager::WorldReset();
        EXPECT_EQ(atStart(), "yyyyy") << round;
    }
}

TEST_F(Platforms, AMobileWaitsGoesToItsStartAndShuttlesAsItForetold) {
    PlatformMobile& mobile = AddMobile(kZero, 2);
    mobile.startPositionOffset = {0, 0, -2};
    mobile.delay = 1;
    mobile.pause = 0.5f;
    SetReady();
    test.RunFor(0.1);

    // Pairs of seconds since ready and expected z. After the delay of 1 the platform goes from 0
    // to -2 at speed 2, arriving at 2.0. It pauses until 2.5, needs 3 seconds for the 6 units to
    // 4, arrives at 5.5 and turns back at 6. So at 4 it is at -2 + 1.5 * 2 = 1, and at 7 it is at
    // 4 - 2 = 2.
    const std::pair<float, float> timetable[] = {{0.9f, 0}, {1.5f, -1}, {2.3f, -2}, {4, 1}, {5.8f, 4}, {7, 2}};
    // PositionIn counts from the present moment and 0.1 has already passed, hence the subtraction.
    // All forecasts are read before the platform moves, so they can't lean on where it really
    // went.
    for (const auto& [time, z] : timetable) EXPECT_NEAR(mobile.PositionIn(time - 0.1f).z, z, 0.1f) << time;
    float now = 0.1f;
    for (const auto& [time, z] : timetable) {
        // Runs only the gap since the last entry: exchange returns the old time and stores the new
        // one.
        test.RunFor(time - std::exchange(now, time));
        EXPECT_TRUE(IsNear(mobile.Object().Position(), {0, 0, z}, 0.1f)) << time;
    }
}

TEST_F(Platforms, AMobileOfSpeedZeroStandsStill) {
    PlatformMobile& atItsStart = AddMobile(kZero, 0);
    // This one has a start to travel to that it can never reach, and the third has no way to go at
    // all. Both must stay where they were put, as must the first.
    PlatformMobile& elsewhere = AddMobile(kUp, 0);
    elsewhere.startPositionOffset = kRight;
    PlatformMobile& goingNowhere = AddMobile(kDown, 0);
    goingNowhere.finishPositionOffset = kZero;
    SetReady();
    test.RunFor(2);
    for (const auto& [mobile, place] : {std::pair{&atItsStart, kZero}, {&elsewhere, kUp}, {&goingNowhere, kDown}}) {
        EXPECT_EQ(mobile->Object().Position(), place);
        EXPECT_EQ(mobile->PositionIn(5), place);
        // A distance divided by a speed of zero would give infinity or NaN here.
        EXPECT_TRUE(std::isfinite(mobile->TimeLeft()));
    }
}

TEST_F(Platforms, WhatAMobileCarriesGoesAlongAndIsResetWithIt) {
    PlatformMobile& mobile = AddMobile(kZero, 2);
    SceneObject& wall = AddBody(level, kRight);
    mobile.dependencies = {wall.Require<RigidBody>()};
    // The two lists go together by position: the first offset belongs to the first body.
    mobile.dependenciesOffsets = {kRight};
    mobile.delay = 1;
    SetReady();
    test.RunFor(2);
    EXPECT_TRUE(IsNear(wall.Position(), {1, 0, 2}, 0.1f));
    EventManager::WorldReset();
    // Half a second is shorter than the delay of 1, so after the reset the platform has not set
    // off again and the wall must still be at its start. Before it, one second of travel at speed
    // 2 had taken both to z = 2.
    test.RunFor(0.5);
    EXPECT_TRUE(IsNear(wall.Position(), kRight));
}

TEST_F(Platforms, ASeesawTipsToItsLimitHoldsThroughAFreezeAndRightsItself) {
    SceneObject& seesaw = AddBody(level, kZero, {3, 0.2f, 6});
    seesaw.Add<PlatformBalance>().angleLimit = 10;
    SetReady();
    // The load leaves in two ways, by being moved far off and by being destroyed. The seesaw must
    // right itself after either, and it has to be level again for the second round to begin.
    for (const bool loadIsDestroyed : {false, true}) {
        SceneObject& load = Drop({0, 0.7f, 2}).Object();
        test.RunFor(2);
        EXPECT_NEAR(Tilt(seesaw), 10, 1);

        // Both branches of the conditional need the same type, so the result of SetPosition is
        // cast to void.
        loadIsDestroyed ? load.Destroy() : void(load.SetPosition(kRight * 50.0f));
        // The load is already gone when the freeze begins, so only the freeze can keep the seesaw
        // tipped for these two seconds.
        EventManager::GameFreeze();
        test.RunFor(2);
        EXPECT_NEAR(Tilt(seesaw), 10, 1);
        EventManager::GameUnfreeze();
        test.RunFor(6);
        EXPECT_LT(Tilt(seesaw), 1) << loadIsDestroyed;
    }
    EXPECT_TRUE(IsNear(seesaw.Position(), kZero, 0.01f));
}

TEST_F(Platforms, ARollerWaitsOutItsDelayAndSwingsBetweenItsLimits) {
    auto& roller = AddBody(level, kZero).Add<Roller>();
    roller.yoyoLoop = true;
    // At 30 degrees a second the limit of 30 is one second away from the middle.
    roller.rotationSpeed = roller.angleLimit = 30;
    roller.startDelay = 1;
    SetReady();
    // One entry for each second: still waiting at 1, at one limit at 2, back through the middle at
    // 3, at the other limit at 4 and in the middle again at 5.
    for (const float yaw : {0, -30, 0, 30, 0}) {
        test.RunFor(1);
        EXPECT_TRUE(IsNear(roller.Object().Forward(), Euler(0, yaw, 0) * kForward, 0.08f)) << yaw;
    }
}

TEST_F(Platforms, AConveyorCarriesAtItsSpeedAndStaysInPlace) {
    for (const float speed : {2, -3}) {
        const Vector3 place(0, 0, speed * 10);
        // The quarter turn points the belt's own forward along the world's x, which is why the
        // parcel is expected to move along kRight. The two belts lie at z = 20 and z = -30, so
        // they don't meet.
        SceneObject& belt = AddBody(level, place, {4, 1, 40}).SetRotation(Euler(0, 90, 0));
        belt.Add<Conveyor>().speed = speed;
        RigidBody& parcel = Drop(place + kUp);
        SetReady();
        test.RunFor(1.5);
        EXPECT_TRUE(IsNear(parcel.Velocity(), kRight * speed, 0.05f));
        EXPECT_TRUE(IsNear(belt.Position(), place));

        const auto scroll = [&] { return belt.Require<MeshRenderer>().materials[1]->textureOffset.y; };
        const float before = scroll();
        test.RunFor(1);
        // The offset is taken as falling for both directions of travel, by a quarter of the speed
        // in a second: 0.5 for speed 2 and 0.75 for -3. Repeat removes a wrap of the texture
        // between the two readings.
        EXPECT_NEAR(Repeat(before - scroll(), 1), std::abs(speed) / 4, 0.02f);
    }
}

TEST_F(Platforms, ASecondFreezeKeepsAPushBoxsVelocity) {
    auto& body = AddBody(level, kZero).Add<PushObject>().Object().Require<RigidBody>();
    SetReady();
    body.SetVelocity({3, 0, 1});
    body.SetAngularVelocity(kUp);

    EventManager::GameFreeze();
    EXPECT_EQ(body.Velocity(), kZero);
    // The body is already at rest when the second freeze comes. If that saved the velocity again,
    // it would replace {3, 0, 1} with zero and the one unfreeze would leave the box standing.
    EventManager::GameFreeze();
    EventManager::GameUnfreeze();
    EXPECT_EQ(body.Velocity(), Vector3(3, 0, 1));
    EXPECT_EQ(body.AngularVelocity(), kUp);
    EXPECT_TRUE(body.detectCollisions);
}

TEST_F(Platforms, AfterALongFallAPushBoxWaitsForAResetAndDebrisIsGone) {
    SceneObject& box = AddBody(level, {0, 100, 0});
    box.Add<PushObject>().fallDistance = 5;
    // The Ref reads as false once the debris is destroyed, so it can still be asked after the
    // fall, where a plain reference could not.
    const Ref<DestroyOnFall> debris = Drop({5, 100, 0}).Object().Add<DestroyOnFall>();
    debris->fallDistance = 5;
    SetReady();
    // Under ordinary gravity half a second is a fall of little more than 1, well short of the 5 at
    // which both should go.
    test.RunFor(0.5);
    EXPECT_TRUE(debris && box.Require<MeshRenderer>().IsEnabled());
    test.RunFor(3);
    EXPECT_FALSE(debris || box.Require<MeshRenderer>().IsEnabled() || box.Require<Collider>().IsEnabled());
    // The box is hidden but still exists, and it must have stopped near 100 - 5 = 95 and not
    // fallen on.
    EXPECT_NEAR(box.Position().y, 95, 0.5f);

    // The reset takes the box back to 100, from where it must drop onto this block and rest at 98
    // + 0.5 + 0.5 = 99. That needs its collider and its motion to be working again, not only its
    // renderer.
    AddBlock(level, {0, 98, 0});
    EventManager::WorldReset();
    test.RunFor(2);
    EXPECT_TRUE(box.Require<MeshRenderer>().IsEnabled());
    EXPECT_NEAR(box.Position().y, 99, 0.05f);
}

}  // namespace
}  // namespace orb
