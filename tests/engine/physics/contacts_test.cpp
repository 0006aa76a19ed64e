/*
 * Runs small physics scenes and checks which contact and trigger hooks reach each side, what they
 * report, and what overlap, ray and sphere queries find. Each test makes its TestEngine first,
 * builds the scene from the kit's helpers, attaches Listener components to count hooks, and then
 * runs time forward. The later tests cover colliders that change while in use and queries that may
 * be limited to still scenery.
 */
#include "physics_test_kit.h"

namespace orb::physics_test {
namespace {

using enum Listener::Hook;

Collider& AddTrigger(const Vector3& center, const Vector3& size) {
    Collider& trigger = AddBox(center, size);
    trigger.SetTrigger(true);
    return trigger;
}

TEST(Contacts, BothSidesLearnOfAnImpact) {
    TestEngine test;
    Collider& floor = AddFloor();
    SceneObject& root = Scene::Create("Body", {2, 1, 3});
    SceneObject& part = root.AddChild("Part");
    part.Add<SphereCollider>();
    RigidBody& body = root.Add<RigidBody>();
    // Without gravity the body arrives at the speed it was given, so the impact can be compared
    // with exactly 5.
    body.useGravity = false;
    body.SetVelocity(kDown * 5.0f);
    // The collider sits on the child and the rigid body on the root, and both objects must hear of
    // the contact.
    Listener &onFloor = floor.Object().Add<Listener>(), &onPart = part.Add<Listener>(), &onBody = root.Add<Listener>();

    test.RunFor(1);
    for (Listener* listener : {&onPart, &onBody}) {
        EXPECT_EQ(listener->Count(kBegin, floor), 1);
        EXPECT_GT(listener->Count(kStay, floor), 40);
        // Impact is the other side's velocity as seen from the listener: the floor's 0 minus the
        // body's -5 gives 5 upwards. The normal likewise points from the other side to the
        // listener, so the floor gets both reversed.
        EXPECT_TRUE(IsNear(listener->lastImpact, kUp * 5.0f));
        EXPECT_TRUE(IsNear(listener->lastNormal, kUp));
        EXPECT_TRUE(IsNear(listener->lastPoint, {2, 0, 3}, 0.03f));
    }
    EXPECT_TRUE(IsNear(onFloor.lastImpact, kDown * 5.0f));
    EXPECT_TRUE(IsNear(onFloor.lastNormal, kDown));

    // A respawn on the same floor is a new contact.
    body.SetKinematic(true);
    test.RunFor(0.1);
    // Turning the body kinematic must end its contact with the floor, or the return below could
    // not count as a second beginning.
    EXPECT_EQ(onBody.Count(kEnd, floor), 1);
    body.SetKinematic(false);
    // Gravity is needed now to press the body back onto the floor, as it has no speed of its own.
    body.useGravity = true;
    test.RunFor(0.1);
    EXPECT_EQ(onBody.Count(kBegin, floor), 2);
}

TEST(Contacts, AFastBallPassesThroughAThinTriggerAndBothAreTold) {
    TestEngine test;
    // The ball is 1 across and the gate 0.05 thick. At 60, a step of 0.02 s would carry it 1.2,
    // enough to pass with no step ending in an overlap, so the path between steps must count too.
    Collider& gate = AddTrigger({0, 0, 5.5f}, {4, 4, 0.05f});
    RigidBody& ball = AddBall({0, 0, 0.1f});
    ball.SetVelocity(kForward * 60.0f);
    Listener &onGate = gate.Object().Add<Listener>(), &onBall = ball.Object().Add<Listener>();

    test.RunFor(0.5);
    // Exact, because a trigger must not take any speed from what passes through it.
    EXPECT_EQ(ball.Velocity().z, 60);
    for (const auto hook : {kEnter, kExit}) {
        EXPECT_EQ(onGate.Count(hook, ball.Object().Require<Collider>()), 1);
        EXPECT_EQ(onBall.Count(hook, gate), 1);
    }
    EXPECT_EQ(onBall.Count(kBegin, gate), 0);
}

TEST(Contacts, AKinematicVolumeSetsOffTriggersButSceneryDoesNot) {
    TestEngine test;
    const Collider& floor = AddFloor();
    Collider& coin = Scene::Create("Coin", {0, 0.3f, 10}).Add<CapsuleCollider>();
    coin.SetTrigger(true);
    Listener& listener = coin.Object().Add<Listener>();
    SceneObject& model = Scene::Create("Model");
    Collider& magnet = model.AddChild("Magnet").Add<SphereCollider>(3);
    magnet.SetTrigger(true);
    MakeKinematic(magnet.Object());
    // The parent is moved, not the magnet's own object, so the body has to follow its parent's
    // motion.
    AddScript().frame = [&] { model.SetPosition(kForward * float(10 * Time::Now())); };

    // At 0.6 s the magnet's centre is at z = 6 and its radius of 3 reaches 9, short of the coin at
    // 10. At 1.6 s it is at 16 and its back at 13 has left the coin behind.
    test.RunFor(0.6);
    EXPECT_EQ(listener.Count(kEnter, magnet), 0);
    test.RunFor(1);
    EXPECT_EQ(listener.Count(kEnter, magnet), 1);
    EXPECT_EQ(listener.Count(kExit, magnet), 1);
    EXPECT_EQ(listener.Count(kEnter, floor), 0);
}

TEST(Contacts, ABoxTriggerFeelsABoxAcrossAFaceOrCrossedEdgesAndNoFurther) {
    // The trigger is turned so that its corner points along x and reaches sqrt 2. The held box meets it face first,
    // or, turned every way, edge across edge, where only the axis across both edges tells them apart.
    const struct {
        // The direction has length 1, and touching is the distance between centres at which the
        // surfaces just meet. In the second case the trigger reaches sqrt 2 along it and the box,
        // half as large, half of that: together 1.5 * sqrt 2, about 2.12.
        Vector3 turn, direction;
        float touching;
    } cases[] = {{kZero, kRight, std::sqrt(2.0f) + 0.5f},
                 {Vector3(45), {-0.5f, -std::sqrt(0.5f), -0.5f}, 1.5f * std::sqrt(2.0f)}};
    for (const auto& [turn, direction, touching] : cases) {
        // A gap of -0.03 makes the boxes overlap slightly and 0.03 leaves them just apart. In the
        // first case the centres are then 1.884 or 1.944 from each other, around the limit of
        // 1.914.
        for (const float gap : {-0.03f, 0.03f}) {
            TestEngine test;
            Collider& trigger = AddTrigger(kZero, Vector3(2));
            trigger.Object().SetRotation(Euler(0, 45, 0));
            Listener& listener = trigger.Object().Add<Listener>();
            Collider& box = AddBox(direction * (touching + gap), kOne);
            box.Object().SetRotation(Euler(turn));
            MakeKinematic(box.Object());
            test.RunFor(0.1);
            EXPECT_EQ(listener.Count(kEnter, box), gap < 0 ? 1 : 0) << turn.x << " " << gap;
        }
    }
}

TEST(Contacts, APickupThatSwitchesItselfOffIsCollectedOnce) {
    TestEngine test;
    Collider& coin = AddTrigger(kZero, kOne);
    // The ball now has two colliders that overlap the coin from the start, so two enter hooks are
    // due at the same time.
    AddBall(kZero).Object().AddChild("Magnet").Add<SphereCollider>(3).SetTrigger(true);
    int collected = 0;
    coin.Object().Add<Listener>().onHook = [&](Listener::Hook hook, Collider&) {
        collected += hook == kEnter;
        // Switching the coin off in the first hook must hold back the second, or the coin would be
        // collected twice.
        coin.SetEnabled(false);
    };
    test.RunFor(0.2);
    EXPECT_EQ(collected, 1);
}

TEST(Contacts, AnythingMayBeDestroyedInAnyHook) {
    const std::function<void(SceneObject&)> ways[] = {
        [](SceneObject& object) { object.DestroyNow(); },
        [](SceneObject& object) { object.Destroy(); },
        [](SceneObject& object) { object.SetActive(false); },
        [](SceneObject& object) {
            // Taking the components one by one also destroys the listener whose hook is running
            // when the ball destroys itself.
            for (Component* component : object.GetAll<Component>()) component->DestroyNow();
        },
    };
    // Six hooks, four ways to destroy and two victims make 48 runs, each with its own engine.
    for (const auto when : {kBegin, kStay, kEnd, kEnter, kInside, kExit}) {
        for (const auto& destroy : ways) {
            for (const bool killsItself : {false, true}) {
                TestEngine test;
                // The floor is small enough for the ball to roll through the trigger and then off
                // the edge, so one run brings every kind of hook, kEnd included.
                AddFloor(4);
                AddTrigger({0, 0.5f, 1}, kOne);
                RigidBody& ball = AddBall();
                Roll(ball, 4);
                // The crate stands to the side of the ball's path and serves to show whether the
                // floor is still there.
                const Ref<RigidBody> bystander = AddCrate({-1.4f, 0.5f, 0});
                int kills = 0;
                // The ball's object is looked up once, while the body still exists. A later hook
                // may run after the body has been destroyed, when asking it for its object would
                // no longer be valid.
                const auto kill = [&, &self = ball.Object()](Listener::Hook hook, Collider& other) {
                    if (hook != when) return;
                    ++kills;
                    destroy(killsItself ? self : other.Object());
                };
                ball.Object().Add<Listener>().onHook = kill;
                // With the same hook on two listeners, the second may be due after the first has
                // destroyed the other object or the ball itself.
                ball.Object().Add<Listener>().onHook = kill;

                test.RunFor(2);
                EXPECT_GT(kills, 0) << when;
                // Only the solid hooks have the floor as the other side; the trigger hooks destroy
                // the trigger. The comparison relies on kBegin, kStay and kEnd coming before the
                // trigger hooks in the enum.
                const bool floorIsGone = !killsItself && when <= kEnd;
                EXPECT_EQ(bystander->Position().y < 0, floorIsGone) << when;
            }
        }
    }
}

TEST(Contacts, IgnoredLayersAndUndetectedBodiesPassThrough) {
    TestEngine test;
    AddFloor().Object().SetLayer(11);
    RigidBody &ball = AddBall(), &ghost = AddCrate({3, 0.5f, 0}), &crate = AddCrate({6, 0.5f, 0});
    // Everything comes to rest first, so the changes below must also reach bodies that already lie
    // on the floor.
    test.RunFor(1);
    // This stops only the pair of ball layer and floor layer, so the crate on the same floor stays
    // up.
    Physics::SetLayersCollide(11, kBallLayer, false);
    ghost.detectCollisions = false;
    test.RunFor(1);
    EXPECT_LT(ball.Position().y, -3);
    EXPECT_LT(ghost.Position().y, -3);
    EXPECT_NEAR(crate.Position().y, 0.5f, 0.01f);
}

TEST(Colliders, FollowChangesOfSizeScaleAndParent) {
    TestEngine test;
    BoxCollider& floor = AddFloor();
    RigidBody& ball = AddBall();
    const auto restingHeight = [&] {
        test.RunFor(1.5);
        return ball.Position().y;
    };
    // The floor object stands at -0.5, so a height of 0.5 puts its top at -0.25, and the ball of
    // radius 0.5 rests with its centre at 0.25.
    floor.SetSize({40, 0.5f, 40});
    EXPECT_NEAR(restingHeight(), 0.25f, 0.01f);
    floor.SetCenter({0, -1, 0});
    EXPECT_NEAR(restingHeight(), -0.75f, 0.01f);
    // The scale stretches the offset as well as the box: the centre is at -0.5 - 2 = -2.5, the top
    // at -2, and the ball rests at -1.5.
    floor.Object().SetLocalScale({1, 2, 1});
    EXPECT_NEAR(restingHeight(), -1.5f, 0.01f);
    // Half the scale means a radius of 0.25, so the ball sinks by another 0.25.
    ball.Object().SetLocalScale(kOne / 2.0f);
    EXPECT_NEAR(restingHeight(), -1.75f, 0.01f);

    // As a child of the ball the floor's collider becomes part of the ball's own body. It no
    // longer holds the ball up, and both fall.
    floor.Object().SetParent(&ball.Object());
    EXPECT_EQ(floor.AttachedBody(), &ball);
    EXPECT_LT(restingHeight(), -10);
}

TEST(Queries, FindSolidCollidersOnTheGivenLayers) {
    TestEngine test;
    Collider& mesh = AddMeshFloor();
    mesh.Object().SetLayer(11);
    Collider& box = AddBox({0, 2, 0}, kOne);
    AddTrigger({0, 4, 0}, kOne);

    // The sphere reaches 0.52 - 0.525 = -0.005, just below the mesh at height 0. Raised by 0.01 it
    // stays clear by the same amount.
    EXPECT_TRUE(Physics::OverlapsSphere({5, 0.52f, 5}, 0.525f, LayerBits::Of({11})));
    EXPECT_FALSE(Physics::OverlapsSphere({5, 0.53f, 5}, 0.525f, LayerBits::Of({11})));
    EXPECT_FALSE(Physics::OverlapsSphere({0, 2, 0}, 0.5f, LayerBits::Of({11})));
    EXPECT_FALSE(Physics::OverlapsSphere({0, 4, 0}, 0.5f, LayerBits::All()));

    // The ray starts above the trigger at height 4, which it must pass through. The box top at 2.5
    // is then 6.5 away, out of reach for the ray of length 6 further down.
    const Ray down{{0.1f, 9, 0.2f}, kDown};
    for (const auto& [layers, collider, height] :
         {std::tuple(LayerBits::All(), &box, 2.5f), std::tuple(LayerBits::Of({11}), &mesh, 0.0f)}) {
        const std::optional<RaycastHit> hit = Physics::Raycast(down, 20, layers);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider, collider);
        EXPECT_NEAR(hit->distance, 9 - height, 0.01f);
        EXPECT_TRUE(IsNear(hit->point, {0.1f, height, 0.2f}, 0.01f));
        EXPECT_TRUE(IsNear(hit->normal, kUp, 0.01f));
    }
    EXPECT_FALSE(Physics::Raycast(down, 6, LayerBits::All()));
    // This ray starts inside the box, does not count it as a hit and goes on to the mesh.
    EXPECT_EQ(Physics::Raycast({{0.1f, 2, 0.2f}, kDown}, 20, LayerBits::All()).value().collider, &mesh);
}

TEST(Queries, SweepOrCastToTheNearestSolidOrToTheNearestPieceOfScenery) {
    TestEngine test;
    AddFloor();
    Collider& wall = AddBox({0, 2, 10}, {6, 4, 1});
    AddTrigger({0, 2, 4}, kOne);
    RigidBody& crate = AddCrate({0, 2, 5});
    crate.SetKinematic(true);
    BoxCollider& door = AddBox({0, 2, 7}, {6, 4, 1});
    // The door has no body, so only its change of position from frame to frame tells it from the
    // wall.
    AddScript().frame = [&door] { door.Object().SetPosition({std::sin(Time::Now()), 2, 7}); };
    AddBall({0, 2, 2});
    Collider& sheet = AddSheet(4, 4, [](float u, float v) { return Vector3(8 * u - 4, 4 * v, 12); });
    sheet.Object().SetLayer(11);
    // The door must be seen to move before the queries can leave it out.
    test.RunFrames(3);

    const Ray ahead{{0, 2, 0}, kForward};
    // The ball's centre is at 2 and both radii are 0.5, so the sphere stops at 2 - 1 = 1.
    const std::optional<RaycastHit> first = Physics::SphereCast(ahead, 0.5f, 20, LayerBits::All());
    ASSERT_TRUE(first);
    EXPECT_NEAR(first->distance, 1, 0.01f) << "the ball's front is at 2.5";

    // With Solids::Still the cast must go past the ball, the crate and the door. The wall's face
    // is at 9.5, less the sphere's radius of 0.5 makes 9, which is also why a cast of length 8
    // finds nothing.
    const std::optional<RaycastHit> scenery = Physics::SphereCast(ahead, 0.5f, 20, LayerBits::All(), Solids::Still);
    ASSERT_TRUE(scenery);
    EXPECT_EQ(scenery->collider, &wall);
    EXPECT_NEAR(scenery->distance, 9, 0.01f);
    EXPECT_TRUE(IsNear(scenery->point, {0, 2, 9.5f}, 0.01f));
    EXPECT_TRUE(IsNear(scenery->normal, -kForward, 0.01f));

    EXPECT_FALSE(Physics::SphereCast(ahead, 0.5f, 8, LayerBits::All(), Solids::Still));
    // The layer filter takes out the wall too, leaving the sheet at 12, and 12 - 0.5 = 11.5.
    const std::optional<RaycastHit> mesh = Physics::SphereCast(ahead, 0.5f, 20, LayerBits::Of({11}), Solids::Still);
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->collider, &sheet);
    EXPECT_NEAR(mesh->distance, 11.5f, 0.01f);
    // A sphere that starts in the floor passes through it.
    EXPECT_NEAR(Physics::SphereCast(ahead, 2.5f, 20, LayerBits::All(), Solids::Still).value().distance, 7, 0.01f);

    // A thin ray picks the same way.
    EXPECT_NEAR(Physics::Raycast(ahead, 20, LayerBits::All()).value().distance, 1.5f, 0.01f);
    const std::optional<RaycastHit> sight = Physics::Raycast(ahead, 20, LayerBits::All(), Solids::Still);
    ASSERT_TRUE(sight);
    EXPECT_EQ(sight->collider, &wall);
    EXPECT_NEAR(sight->distance, 9.5f, 0.01f);
}

/// A windmill's hub turns all the time, but about its own axis: it stays where it is, in the way of a camera, as the
/// scenery does. A hub that wobbles off that axis, or a box that turns, sweeps through the room about it.
TEST(Queries, AHubThatTurnsAboutItsOwnAxisCountsAsScenery) {
    struct Case {
        std::string_view name;
        Vector3 axis;  ///< What it turns about: the hub's own axis is z.
        bool isBox;
        // Whether Solids::Still is expected to find it.
        bool isScenery;
    };
    for (const Case& c : {Case{"hub", kForward, false, true}, Case{"wobbling hub", kRight, false, false},
                          Case{"turning box", kForward, true, false}}) {
        TestEngine test;
        SceneObject& hub = Scene::Create(std::string(c.name), {0, 2, 6});
        if (c.isBox) {
            hub.Add<BoxCollider>(Vector3{1, 1, 1});
        } else {
            hub.Add<CapsuleCollider>(0.5f, 1.0f, CapsuleCollider::Axis::Z);
        }
        MakeKinematic(hub);
        AddScript().frame = [&hub, axis = c.axis] { hub.SetRotation(AngleAxis(90 * Time::Now(), axis)); };
        // The turning shows only over several frames, so the queries wait for them.
        test.RunFrames(5);

        const Ray ahead{{0, 2, 0}, kForward};
        const std::optional<RaycastHit> scenery = Physics::SphereCast(ahead, 0.2f, 20, LayerBits::All(), Solids::Still);
        EXPECT_EQ(scenery.has_value(), c.isScenery) << c.name;
        if (scenery) {
            EXPECT_NEAR(scenery->distance, 5.3f, 0.01f) << c.name << ": its round end is at 5.5";
        }
        // The overlap test has to draw the same line between still and moving as the cast.
        EXPECT_EQ(Physics::OverlapsSphere({0, 2, 6}, 0.2f, LayerBits::All(), Solids::Still), c.isScenery) << c.name;
        EXPECT_TRUE(Physics::SphereCast(ahead, 0.2f, 20, LayerBits::All())) << c.name << " is still a solid";
    }
}

}  // namespace
}  // namespace orb::physics_test
