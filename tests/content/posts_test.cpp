/*
 * Rolls a ball into a bouncy post at three speeds and three sideways offsets, checking that its
 * height stays within 0.3 of where it began. The fixture writes a one-post course to a temporary
 * folder, starts play with a swipe and keeps the post's collider. The test then places the ball
 * anew for each of the nine combinations.
 */
#include "content/courses/course_file.h"
#include "content/stage/play_rig.h"
#include "engine/physics/collider.h"
#include "engine/platform/files.h"
#include "engine/scene/scene.h"
#include "play/play_test.h"

namespace orb {
namespace {

/// A map with one post on it, under way.
struct Posts : PlayTest {
    void SetUp() override {
        const std::string file = folder.Path() + "/post.json";
        WriteFileAtomically(file, R"({"width": 6, "segments": [{"kind": "start"}, {"kind": "road", "length": 10},
            {"kind": "posts", "count": 1, "kerbs": true}, {"kind": "finish"}]})");
        Play(CourseTemplate(file));
        Swipe({0, 0.02f});
        ASSERT_TRUE(Game::IsPlaying());
        for (CapsuleCollider* capsule : Scene::FindAll<CapsuleCollider>()) {
            // The course has kerbs as well, so the post is told apart by its bouncy material; the
            // last match wins.
            if (capsule->material.bounciness > 0) post = capsule;
        }
        ASSERT_TRUE(post);
    }
    static void PutBall(const Vector3& position, const Vector3& velocity) {
        Ball().Freeze();
        Ball().Object().SetPosition(position);
        Ball().rigidbody->SetVelocity(velocity);
        // This is the spin of rolling without slipping: speed over radius, about the level axis
        // square to the motion.
        Ball().rigidbody->SetAngularVelocity(cross(kUp, velocity) / kBallRadius);
    }

    TemporaryFolder folder;
    Ref<CapsuleCollider> post;
};

// The spin of a ball that gripped a post carried it up the post and out over the kerbs.
TEST_F(Posts, AFastBallThatHitsAPostBouncesOffAlongTheRoad) {
    const float road = Position().y;
    const Vector3 at = post->Object().Position();
    for (const float speed : {8.0f, 14.0f, 20.0f}) {
        for (const float aside : {0.0f, 0.3f, -0.3f}) {
            // At speed 8 the 4 units to the post take 0.5 s, so half of the 60 frames are left for
            // the bounce.
            PutBall({at.x + aside, road, at.z - 4}, kForward * speed);
            float highest = 0;
            for (int frame = 0; frame < 60; ++frame) {
                game->Wait(1.0 / 60);
                highest = std::max(highest, Position().y - road);
            }
            EXPECT_LT(highest, 0.3f) << speed << " aside " << aside;
        }
    }
}

}  // namespace
}  // namespace orb
