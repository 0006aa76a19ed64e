#include "content/courses/meta/meta_map.h"

#include <algorithm>
#include <ranges>

#include <gmock/gmock.h>

#include "content/courses/course_file.h"
#include "content/courses/racing_line.h"
#include "engine/assets/asset_files.h"
#include "engine/platform/files.h"
#include "play/course/level_merge.h"
#include "support/test_engine.h"

namespace orb {
namespace {

class MetaMapTest : public testing::Test {
protected:
    TestEngine test;
    TemporaryFolder folder;
};

TEST_F(MetaMapTest, AWrongFileIsRefusedWithItsSegmentAndField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"kind": "loop"})", R"(segment 2 (loop): field "kind")"},
        {R"({"kind": "bend", "turn": 90, "radius": -5})", R"(segment 2 (bend): field "radius")"},
        {R"({"kind": "road", "length": 9, "lenght": 9})", R"(segment 2 (road): field "lenght")"},
        {R"({"kind": "gap", "gap": 30})", R"(segment 2 (gap): field "gap": cannot be jumped)"},
        {R"({"kind": "finish"})", R"(segment 3 (finish): field "kind": comes after the finish)"},
    };
    const std::string file = folder.Path() + "/map.json";
    for (const auto& [segment, why] : cases) {
        WriteFileAtomically(file,
                            std::string(R"({"segments": [{"kind": "start"},)") + segment + R"(, {"kind": "finish"}]})");
        EXPECT_THAT([&] { MetaMapTemplate(file).Instantiate(); },
                    testing::ThrowsMessage<CourseError>(testing::HasSubstr(file + ": " + why)));
    }
}

TEST_F(MetaMapTest, WhereAMapCrossesItselfThereIsRoomForGatesAndTheCamera) {
    constexpr float kStride = 2;
    constexpr float kAnotherStretch = 40;
    constexpr float kRoom = 6.5f;
    for (const char* kind : {"courses/meta", "courses/race"}) {
        for (const std::string& file : AssetFiles::List(kind)) {
            SceneObject& map = MetaMapTemplate(file).Instantiate();
            const auto& line = map.Require<RacingLine>();
            std::vector<Vector3> points;
            for (float along = 0; along < line.Length(); along += kStride) points.push_back(line.PositionAt(along));
            float nearest = kAnotherStretch;
            for (size_t a = 0; a < points.size(); ++a) {
                for (size_t b = a + kAnotherStretch / kStride; b < points.size(); ++b) {
                    nearest = std::min(nearest, distance(points[a], points[b]));
                }
            }
            EXPECT_GT(nearest, kRoom) << file;
            map.DestroyNow();
        }
    }
}

TEST_F(MetaMapTest, AMapPassesUnderItselfOnlyWhereItCrosses) {
    // Running along beneath another stretch hides the ball from the camera; a crossing only flickers past.
    constexpr float kStride = 1;
    constexpr float kAnotherStretch = 40;
    constexpr float kOverhead = 4.5f;
    constexpr float kLowEnoughToHide = 14;
    constexpr float kLongestCrossing = 16;
    for (const char* kind : {"courses/meta", "courses/race", "courses/bonus"}) {
        for (const std::string& file : AssetFiles::List(kind)) {
            SceneObject& map = MetaMapTemplate(file).Instantiate();
            const auto& line = map.Require<RacingLine>();
            std::vector<Vector3> points;
            for (float along = 0; along < line.Length(); along += kStride) points.push_back(line.PositionAt(along));
            const auto isUnderAnother = [&](size_t b) {
                return std::ranges::any_of(std::views::iota(size_t{0}, points.size()), [&](size_t a) {
                    const Vector3 apart = points[a] - points[b];
                    return std::abs(float(a) - float(b)) * kStride > kAnotherStretch &&
                           std::hypot(apart.x, apart.z) < kOverhead && apart.y > 0 && apart.y < kLowEnoughToHide;
                });
            };
            const auto beneath = std::ranges::count_if(std::views::iota(size_t{0}, points.size()), isUnderAnother);
            EXPECT_LE(beneath * kStride, kLongestCrossing) << file;
            map.DestroyNow();
        }
    }
}

/// The merge pass runs once on the meta game's level root, which outlives its maps: one that took a part of the first
/// map would leave the others unlike it.
TEST_F(MetaMapTest, NoMapHasAPartThatTheMergePassTakes) {
    for (const char* kind : {"courses/meta", "courses/race", "courses/bonus"}) {
        for (const std::string& file : AssetFiles::List(kind)) {
            SceneObject& map = MetaMapTemplate(file).Instantiate();
            const int parts = std::ssize(map.Tree());
            const MergedLevel merged = MergeLevel(map);
            EXPECT_THAT(merged.allCombinedObjects, testing::IsEmpty()) << file;
            EXPECT_EQ(std::ssize(map.Tree()), parts) << file;
            map.DestroyNow();
        }
    }
}

}  // namespace
}  // namespace orb
