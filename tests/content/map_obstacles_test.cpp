#include <fmt/format.h>

#include "content/courses/course_file.h"
#include "engine/physics/collider.h"
#include "engine/platform/files.h"
#include "engine/scene/scene.h"
#include "play/play_test.h"

namespace orb {
namespace {

/// A map with one obstacle of a kind on it, under way.
struct MapObstacles : PlayTest, testing::WithParamInterface<std::string> {
    void SetUp() override {
        const std::string file = folder.Path() + "/obstacle.json";
        WriteFileAtomically(file, R"({"width": 6, "segments": [{"kind": "start"}, {"kind": "road", "length": 10}, )" +
                                      GetParam() + R"(, {"kind": "finish"}]})");
        Play(CourseTemplate(file));
        Swipe({0, 0.02f});
        ASSERT_TRUE(Game::IsPlaying());
        for (SceneObject* part : Scene::Find("Slalom")->Children()) {
            if (part->Get<Collider>()) obstacle = part;
        }
        ASSERT_TRUE(obstacle);
    }

    TemporaryFolder folder;
    Ref<SceneObject> obstacle;
};

// The spin of a ball that gripped a post or a gate carried it up the obstacle's face and out over the kerbs.
TEST_P(MapObstacles, AFastBallThatHitsOneStaysOnTheRoad) {
    const float road = Position().y;
    const Vector3 at = obstacle->Position();
    for (const float speed : {8.0f, 14.0f, 20.0f}) {
        for (const float aside : {0.0f, 0.3f, -0.3f}) {
            PutRolling({at.x + aside, road, at.z - 4}, kForward * speed);
            float highest = 0;
            for (int frame = 0; frame < 60; ++frame) {
                game->Wait(1.0 / 60);
                highest = std::max(highest, Position().y - road);
            }
            EXPECT_LT(highest, 0.3f) << speed << " aside " << aside;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, MapObstacles,
                         testing::Values(R"({"kind": "posts", "count": 1, "kerbs": true})",
                                         R"({"kind": "gates", "count": 1, "kerbs": true})"),
                         [](const auto& info) {
                             return info.param.find("posts") != std::string::npos ? "Post" : "Gate";
                         });

/// A map that starts with the road's end close behind the ball, with kerbs along its sides or without.
struct MapStart : PlayTest, testing::WithParamInterface<bool> {
    TemporaryFolder folder;
};

// Drags that turn the ball round, or a bounce off a gate near the start, sent it off the back of the road.
TEST_P(MapStart, ABallThatRollsBackStaysOnTheRoad) {
    const std::string file = folder.Path() + "/start.json";
    WriteFileAtomically(file, fmt::format(R"({{"width": 6, "kerbs": {}, "segments": [{{"kind": "start"}},
                                             {{"kind": "road", "length": 10}}, {{"kind": "finish"}}]}})",
                                          GetParam()));
    Play(CourseTemplate(file));
    const Vector3 start = Position();
    // Askew, a ball on a bare road leaves by its side.
    const std::vector<float> asides = GetParam() ? std::vector{0.0f, 0.4f, -0.4f} : std::vector{0.0f};
    for (const float speed : {5.0f, 12.0f}) {
        for (const float aside : asides) {
            PutRolling(start, normalize(Vector3(aside, 0, -1)) * speed);
            float lowest = 0;
            for (int frame = 0; frame < 180; ++frame) {
                game->Wait(1.0 / 60);
                lowest = std::min(lowest, Position().y - start.y);
            }
            EXPECT_GT(lowest, -0.3f) << "speed " << speed << ", aside " << aside;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, MapStart, testing::Bool(), [](const auto& info) { return info.param ? "Kerbed" : "Bare"; });

}  // namespace
}  // namespace orb
