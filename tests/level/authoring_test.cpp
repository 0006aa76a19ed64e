/*
 * Builds level pieces in an edit scene, sizes them through their handles, and checks the result
 * both while editing and after the level has started. A test makes pieces, changes a handle or a
 * preset, calls Settle so that frames run, and then reads positions, scales and values. Tests of
 * the finished level go on to Publish or Play, which close the edit scene and hand back the level;
 * from then on frames come from the engine, not the scene. The fixture holds the engine, the piece
 * templates and the scene, so each test starts with fresh ones.
 */
#include <gmock/gmock.h>

#include "content/courses/arena/track.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/edit_scene.h"
#include "level/authoring/bumpy_surface.h"
#include "level/authoring/order_checkpoints.h"
#include "level/platforms/platform_mobile.h"
#include "level/platforms/push_object.h"
#include "play/course/check_point_on_contact.h"
#include "play/course/level_controller.h"
#include "play/layers.h"
#include "support/matchers.h"
#include "support/test_engine.h"

namespace orb {
namespace {

using namespace arena;
using enum BoxAlignment;

class AuthoringTest : public testing::Test {
protected:
    // A second call on the same piece resizes it, but also puts its handle back at the origin with
    // no yaw unless both are passed again.
    template <class Controller>
    static Controller& Sized(Controller& piece, const Vector3& size, const Vector3& at = kZero, float yaw = 0) {
        piece.SetupRemoteControl().Object().SetLocalScale(size).SetRotation(Euler(0, yaw, 0));
        piece.remoteControl->SetPosition(at);
        return piece;
    }

    RemoteControl& Handle(const Vector3& size) { return *Sized(pieces.Wall(), size).remoteControl; }

    // Steps the edit scene, so it must not be called once Publish has emptied `scene`; use
    // test.RunFrames from there on.
    void Settle() {
        for (int i = 0; i < 3; ++i) scene->RunFrame();
    }

    /// Closes the edit scene and brings its level to life.
    LevelController& Publish() {
        // Edits made just before publishing still have to reach the pieces, so the frames run
        // first.
        Settle();
        SceneObject& level = *Scene::Find("LEVEL");
        scene->Publish(level);
        // The level is still used after this reset, so it has to outlive the edit scene it was
        // built in.
        scene.reset();
        return level.Require<LevelController>();
    }

    // The two frames after StartLevel let the pieces turn into their finished parts before a test
    // looks for them.
    SceneObject& Play() {
        LevelController& level = Publish();
        level.StartLevel();
        test.RunFrames(2);
        return level.Object();
    }

    // Members are destroyed in reverse order, so the engine must stay first: the scene and the
    // templates then go while it still exists.
    TestEngine test;
    PieceTemplates pieces{1};
    std::optional<EditScene> scene{std::in_place};
};

// Snapping takes effect within PlaceAgainst, while a change to the parent reaches the child during
// the frames of Settle.
TEST_F(AuthoringTest, HandleSnapsByEachRuleAndFollowsItsParent) {
    RemoteControl& parent = Handle({4, 1, 1});
    RemoteControl& child = Handle(kOne);
    // The parent is 4 wide and the child 1, so outside the left edge is -2 - 0.5 = -2.5 and inside
    // it is -2 + 0.5 = -1.5. The offset of 1 is added on top in the check below.
    const std::pair<BoxAlignment, float> cases[] = {
        {LeftOut, -2.5f}, {LeftIn, -1.5f}, {Center, 0}, {RightIn, 1.5f}, {RightOut, 2.5f}};
    // The x of 9 is replaced by each rule, while the y of 7 must survive because only the x axis
    // is aligned.
    child.SetPosition({9, 7, 0});
    for (const auto& [rule, x] : cases) {
        child.PlaceAgainst(parent, {.alignX = rule, .alignXOffset = 1});
        EXPECT_TRUE(IsNear(child.Object().Position(), {x + 1, 7, 0}));
    }
    Settle();
    EXPECT_EQ(child.recentUpdated, 2);

    // RightOut, the last rule of the loop, is still in force: half of 10, half of 1 and the offset
    // give 5 + 0.5 + 1 = 6.5. The child's y rises with the parent's, from 7 to 10.
    parent.Object().SetPosition({0, 3, 0}).SetLocalScale({10, 1, 1});
    Settle();
    EXPECT_TRUE(IsNear(child.controller->Position(), {6.5f, 10, 0}));

    parent.DetachPlacementChildren();
    EXPECT_EQ(child.alignX, None);
    EXPECT_FALSE(parent.ContainsPlacementChildInSubtree(child));
}

TEST_F(AuthoringTest, TurningAHandleKeepsItsChainEndToEnd) {
    RemoteControl& first = Handle({2, 1, 10});
    RemoteControl& second = Handle({2, 1, 4});
    // Across, -1 + 1 + 0.5 = 0.5; along, 5 + 2 + 1 = 8. The second handle therefore starts at
    // (0.5, 0, 8).
    second.PlaceAgainst(first, {LeftIn, Center, RightOut, 0.5f, 0, 1});
    Settle();
    first.RotateWithChildren({0, 90, 0});
    Settle();
    // A quarter turn about y takes z to x and x to -z, so (0.5, 0, 8) becomes (8, 0, -0.5), and
    // the 2 by 4 footprint becomes 4 by 2.
    EXPECT_TRUE(IsNear(second.Object().Position(), {8, 0, -0.5f}));
    EXPECT_TRUE(IsNear(second.GetPlacementBounds().size, {4, 1, 2}));
}

TEST_F(AuthoringTest, PiecesPushTheirHandlesBackWithinLimits) {
    // Each row is a piece, the size asked of its handle and the size the handle must show
    // afterwards. The belt, for example, is asked for a length of 1 and comes back with 2, while
    // the start returns to one fixed size.
    const std::tuple<ControllerGeneric&, Vector3, Vector3> cases[] = {
        {pieces.Floor({}), {6, 3, 10}, {6, 0.5f, 10}}, {pieces.Belt(1), {1, 1, 1}, {1, 0.5f, 2}},
        {pieces.Roller(), {2, 5, 8}, {2, 2, 8}},       {pieces.Start(), {9, 9, 9}, {3, 0.125f, 3}},
        {pieces.Pipe(), {2, 7, 8}, {2, 2, 8}},         {pieces.Cannon(), {4, 4, 12}, {1, 1, 12}},
    };
    for (const auto& [piece, asked, allowed] : cases) Sized(piece, asked);
    Settle();
    for (const auto& [piece, asked, allowed] : cases) {
        EXPECT_TRUE(IsNear(piece.remoteControl->Object().LocalScale(), allowed)) << piece.Object().name;
        EXPECT_EQ(piece.Object().Parent()->name, "LEVEL");
    }
}

TEST_F(AuthoringTest, SlopeIsBuiltFromItsHandleAndItsPresetsHoldTheAngle) {
    // The height of 6 and the length of 10 decide the angle here; below it is the other way round,
    // and the preset's angle drives the slope.
    auto& slope = Sized(pieces.FloorSlope(1), {1, 6, 10});
    Settle();
    EXPECT_NEAR(slope.unghiRampa, 29.128f, 0.001f);
    EXPECT_TRUE(IsNear(slope.cub->LocalScale(), {4, 2, 44.68f}, 0.01f));
    EXPECT_TRUE(IsNear(slope.prismas[2]->LocalScale(), {4, 0.52f, 2}, 0.01f));

    auto& presets = PresetsFor<PresetsFloorSlope>(slope);
    // An angle of 0 is raised to 1, the least the slope takes here.
    presets.angle = 0;
    Settle();
    EXPECT_EQ(slope.unghiRampa, 1);
    presets.angle = 45;
    Settle();
    // Setting the angle leaves the length at the handle's 10, so it is the height that has to give
    // way.
    EXPECT_FLOAT_EQ(slope.length, 10);
    EXPECT_NEAR(presets.GetAngle(), 45, 0.001f);

    // With the height locked, the 10 asked for is not kept: the preset goes back to the 45 that
    // the slope still has.
    presets.lockHeight = true;
    presets.angle = 10;
    Settle();
    EXPECT_NEAR(presets.angle, 45, 0.001f);
}

TEST_F(AuthoringTest, BentPipesMeetInABallAtEveryJoint) {
    auto& slope = Sized(pieces.PipeSlope(), {1, 5, 7});
    auto& corner = Sized(pieces.PipeCorner(), {1, 3, 6});
    PresetsFor<PresetsPipeSlope>(slope).lockLenght = PresetsFor<PresetsPipeCorner>(corner).lockLenght = false;
    Settle();
    // Gives the world position of a point on the wedge's local x = -0.5 side, where the pipe's
    // axis passes. Comparing such points needs no knowledge of how the wedges are turned or
    // scaled.
    const auto axisEnd = [](const SceneObject& wedge, float z) { return wedge.TransformPoint({-0.5f, 0, z}); };
    for (const SlopeController* pipe : std::initializer_list<SlopeController*>{&slope, &corner}) {
        // The chain runs wedge 0, wedge 1, the straight part, wedge 2, wedge 3. The straight part
        // is long along its own y, so its ends are at y -0.5 and 0.5.
        const auto& wedges = pipe->prismas;
        EXPECT_TRUE(IsNear(axisEnd(*wedges[0], 0.5f), axisEnd(*wedges[1], 0.5f)));
        EXPECT_TRUE(IsNear(axisEnd(*wedges[1], 0), pipe->cub->TransformPoint({0, -0.5f, 0})));
        EXPECT_TRUE(IsNear(axisEnd(*wedges[2], 0), pipe->cub->TransformPoint({0, 0.5f, 0})));
        EXPECT_TRUE(IsNear(axisEnd(*wedges[2], 0.5f), axisEnd(*wedges[3], 0.5f)));
    }
}

TEST_F(AuthoringTest, CopyTakesPresetsAndItsOwnMarkers) {
    auto& original = Sized(pieces.Mobile(2, 6), {2, 0.5f, 6});
    PresetsFor<PresetsPlatformMobile>(original).pause = 4;
    original.FinishHandle().alignZOffset = 20;
    Settle();
    // The copy starts with other dimensions and default presets, so what matches afterwards came
    // from the original.
    auto& copy = pieces.Mobile(1, 1);
    copy.CopyFromRemoteControl(*original.remoteControl);
    Settle();
    EXPECT_EQ(copy.pause, 4);
    // The copy must hang from its own start marker; hanging from the original's would tie the two
    // platforms together.
    EXPECT_EQ(copy.remoteControl->PlacementParent(), &copy.StartHandle());
    EXPECT_TRUE(IsNear(copy.finish->Position(), original.finish->Position()));

    // A Ref reads as false once its object is gone. The original's marker must go with it, and the
    // copy's must not.
    const Ref<SceneObject> marker = original.finish;
    original.Object().Destroy();
    Settle();
    EXPECT_FALSE(marker);
    EXPECT_TRUE(copy.finish);
}

TEST_F(AuthoringTest, BumpsFillAHexagonalGridAndFollowTheFloor) {
    auto& floor = Sized(pieces.Floor({}), {3, 0.5f, 3});
    pieces.AddBumps(floor);
    Settle();
    EXPECT_EQ(floor.Object().FindChild("FloorBlock - BUMPS")->ChildCount(), 7);
    // At a width of 0.8 the floor has no room for bumps, and their parent object goes too instead
    // of staying behind empty.
    Sized(floor, {0.8f, 0.5f, 3});
    Settle();
    EXPECT_FALSE(floor.Object().FindChild("FloorBlock - BUMPS"));
}

TEST_F(AuthoringTest, CheckpointsAreNumberedAlongThePlacementTree) {
    auto& last = Sized(pieces.Checkpoint(4), kOne, {0, 0, 1});
    auto& far = Sized(pieces.Checkpoint(4), kOne, {0, 0, 30});
    auto& near = Sized(pieces.Checkpoint(4), kOne, {0, 0, 20});
    // `last` was put at z 1, ahead of the others, but as a placement child it is numbered after
    // its parent. The other two go by distance, 20 before 30.
    last.remoteControl->SetPlacementParent(far.remoteControl.Get());
    Settle();
    OrderCheckpoints(last.GetLevelParent().Require<LevelController>());
    Settle();
    EXPECT_THAT((std::vector{near.Object().name, far.Object().name, last.Object().name}),
                testing::ElementsAre("CP  1", "CP  2", "CP  3"));
}

TEST_F(AuthoringTest, ConversionHandsPartsAndValuesToTheLevel) {
    // Volume times density gives the mass checked below: 2 * 1 * 3 * 3 = 18.
    Sized(pieces.PushBox(PushObjectType::box), {2, 1, 3}, {20, 0, 0}).density = 3;
    Sized(pieces.ContactCheckpoint(), {4, 3, 2}, {0, 10, 0});
    auto& slope = pieces.MobileSlope(1);
    slope.unghiRampa = 20;
    PresetsFor<PresetsPlatformMobileSlope>(slope).speed = 3;
    auto& rotor = Sized(pieces.Propeller(), {3, 3, 0.5f}, {-20, 0, 0});
    PresetsFor<PresetsPropeller>(rotor).bladesCount = 3;
    SceneObject& level = Play();

    EXPECT_THAT(level.GetAllInTree<ControllerGeneric>(), testing::IsEmpty());
    EXPECT_EQ(level.FindChild("Crate push")->Require<RigidBody>().mass, 18);
    EXPECT_EQ(level.FindChild("Crate push")->Require<PushObject>().fallDistance, 400);
    // The box is 3 high around y 10, so its bottom is at 8.5 and the spawn point lies half a unit
    // above that.
    EXPECT_TRUE(IsNear(level.FindChild("Checkpoint")->Require<CheckPointOnContact>().spawnPosition, {0, 9, 0}));
    EXPECT_TRUE(IsNear(level.FindChild("Propeller Hub/Propeller Blade 2")->WorldScale(), {1, 1.414f, 0.5f}, 0.001f));

    const auto& platform = level.FindChild("Platform Mobile Slope")->Require<PlatformMobile>();
    EXPECT_EQ(platform.speed, 3);
    EXPECT_TRUE(IsNear(platform.startPositionOffset, {0, 0, -10}));
    EXPECT_EQ(platform.dependencies.size(), 4u);
}

TEST_F(AuthoringTest, APieceConvertsOnlyForItsOwnLevel) {
    const Ref<ControllerFloor> floor = pieces.Floor({});
    Publish();
    LevelController::FireLevelInPlace(Scene::Create("Another level"));
    // Starting a different level must leave this floor's controller in place; it would be gone had
    // the floor converted.
    test.RunFrames();
    EXPECT_TRUE(floor);
}

TEST_F(AuthoringTest, MergeKeepsEveryShapeWhereItWas) {
    float x = 0;
    // Four floors are square to the axes and the fifth is half a degree off, to show that nearly
    // square is not treated as square.
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f, 89.5f})
        Sized(pieces.Floor({}), {2, 0.5f, 6}, {x += 10, 0, 0}, yaw);
    Sized(pieces.Wall(), {1, 2, 3}, {0, 0, 20});
    Sized(pieces.FloorSlope(1), {1, 3, 8}, {0, 0, -20});
    LevelController& level = Publish();
    // The level is moved off the origin so that a mix-up of local and world space would show in
    // the bounds.
    level.Object().SetPosition({5, 6, 7});
    std::vector<Bounds> before;
    // Bounds are stored by value because merging may replace the colliders they came from.
    for (const Collider* collider : level.Object().GetAllInTree<Collider>()) before.push_back(collider->WorldBounds());

    // The second start must not merge again, hence the single log entry below.
    for (int start = 0; start < 2; ++start) {
        level.StartLevel();
        test.RunFrames(2);
    }
    EXPECT_EQ(test.log.Count("OPTIMIZED"), 1);
    // Five is the four square floors and the wall; the floor at 89.5 degrees is not among them.
    EXPECT_EQ(level.Object().FindChild("Box Colliders Combined")->GetAll<BoxCollider>().size(), 5u);
    EXPECT_EQ(level.Object().GetAllInTree<MeshRenderer>().size(), 3u);
    EXPECT_EQ(level.Object().FindChild("Floors Combined")->Require<MeshRenderer>().materials.size(), 4u);
    ASSERT_EQ(level.merged.allColliders.size(), before.size());
    for (const Bounds& box : before) {
        // Matching goes by bounds in any order, since merged colliders need not keep their
        // sequence.
        EXPECT_TRUE(std::ranges::any_of(level.merged.allColliders, [&](const auto& collider) {
            const Bounds now = collider->WorldBounds();
            return collider->IsEnabled() && IsNear(now.center, box.center) && IsNear(now.size, box.size);
        }));
    }
}

TEST_F(AuthoringTest, EveryPartOfASlipperyPieceStaysSlippery) {
    pieces.AddBumps(Sized(pieces.Floor({}, Surface::Ice), {3, 0.5f, 3}));
    Sized(pieces.Floor({}, Surface::Ice), {3, 0.5f, 3}, {10, 0, 0}, 30);
    Sized(pieces.FloorSlope(1, Surface::Ice), {1, 3, 8}, {20, 0, 0});
    const auto colliders = Play().GetAllInTree<Collider>();
    // Two floors, the seven bumps that a 3 by 3 floor holds, and five parts of the slope.
    EXPECT_EQ(colliders.size(), 2u + 7 + 5);
    for (const Collider* collider : colliders) {
        EXPECT_EQ(collider->Object().tag, tag::kSlippery) << collider->Object().name;
        EXPECT_LT(collider->material.friction, 0.1f) << collider->Object().name;
    }
}

}  // namespace
}  // namespace orb
