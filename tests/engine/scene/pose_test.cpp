/*
 * Checks that a world pose is worked out rightly through parents, stays put when the parent
 * changes, and that a watcher is told when it goes stale. Reading a pose makes the watcher ready
 * for its next notice, so the order of reads and changes matters here.
 */
#include "support/matchers.h"
#include "support/test_engine.h"

namespace orb {
namespace {

TEST(Pose, FollowsItsParentsAndSurvivesAChangeOfThem) {
    TestEngine game;
    SceneObject& parent = Scene::Create("Parent", {10, 0, 0}).SetLocalScale({2, 3, 4});
    SceneObject& child = parent.AddChild("Child", kForward).SetLocalRotation(Euler(0, 90, 0));
    const uint32_t version = child.PoseVersion();
    parent.SetRotation(Euler(0, 90, 0));
    EXPECT_NE(child.PoseVersion(), version);

    SceneObject& other = Scene::Create("Other", kUp).SetRotation(Euler(90, 0, 0)).SetLocalScale({5, 1, 2});
    for (SceneObject* newParent : {&parent, &other, static_cast<SceneObject*>(nullptr)}) {
        child.SetParent(newParent);
        // The parent's yaw of 90 turns its z axis to x, so x = 10 + 4 * 1 = 14. The child's own
        // turn swaps the parent's x and z scales, which makes {2, 3, 4} into {4, 3, 2}.
        EXPECT_TRUE(IsNear(child.Position(), {14, 0, 0}));
        EXPECT_TRUE(IsNear(child.Forward(), -kForward));
        EXPECT_TRUE(IsNear(child.WorldScale(), {4, 3, 2}));
        EXPECT_TRUE(IsNear(child.InverseTransformPoint(child.TransformPoint({1, 2, 3})), {1, 2, 3}));
    }
}

TEST(Pose, AParentScaledToNothingOrACycleDoesNoHarm) {
    TestEngine game;
    SceneObject& parent = Scene::Create("Parent").SetLocalScale(kZero);
    SceneObject& child = parent.AddChild("Child").SetPosition(kOne);
    // A scale of zero cannot be undone, so the local position comes out as zero instead of
    // infinite or NaN.
    EXPECT_EQ(child.LocalPosition(), kZero);
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

struct CountingWatcher final : PoseWatcher {
    void OnPoseChanging(SceneObject&) override { ++heard; }
    int heard = 0;
};

TEST(Pose, AWatcherHearsOfAChangeOnceUntilThePoseIsRead) {
    TestEngine game;
    SceneObject& parent = Scene::Create("Parent");
    SceneObject& child = parent.AddChild("Child");
    CountingWatcher watcher;
    child.SetPoseWatcher(&watcher);
    // This read readies the watcher; the two changes below then make one notice.
    child.Position();

    parent.SetPosition(kUp);
    child.SetLocalRotation(Euler(0, 90, 0));
    EXPECT_EQ(watcher.heard, 1);
    child.PoseVersion();
    parent.SetPosition(kUp);  // No change at all.
    EXPECT_EQ(watcher.heard, 1);
    for (SceneObject* newParent : {static_cast<SceneObject*>(nullptr), &parent}) {
        watcher.heard = 0;
        child.SetParent(newParent);
        EXPECT_GT(watcher.heard, 0);
        // Reads the pose again, or the next change of parent would go unheard.
        child.Rotation();
    }
    watcher.heard = 0;
    child.SetPoseWatcher(nullptr);
    parent.SetLocalScale(Vector3(2));
    EXPECT_EQ(watcher.heard, 0);
}

}  // namespace
}  // namespace orb
