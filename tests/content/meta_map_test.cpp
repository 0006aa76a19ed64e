#include "content/courses/meta/meta_map.h"

#include <algorithm>
#include <ranges>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "content/courses/course_file.h"
#include "content/courses/meta/paver.h"
#include "content/courses/racing_line.h"
#include "content/stage/play_rig.h"
#include "engine/assets/asset_files.h"
#include "engine/physics/collider.h"
#include "engine/platform/files.h"
#include "play/camera/camera_view_trigger.h"
#include "play/course/level_merge.h"
#include "support/test_engine.h"

namespace orb {
namespace {

class MetaMapTest : public testing::Test {
protected:
    /// A kerb's piece: how far along the line, and how far to its right.
    struct KerbRod {
        float along;
        float aside;
    };

    SceneObject& Build(const std::string& segments) {
        const std::string file = folder.Path() + "/map.json";
        WriteFileAtomically(file, R"({"width": 6, "segments": [{"kind": "start", "kerbs": false}, )" + segments +
                                      R"(, {"kind": "finish"}]})");
        return MetaMapTemplate(file).Instantiate();
    }

    static std::vector<KerbRod> KerbRods(SceneObject& map) {
        const auto& line = map.Require<RacingLine>();
        std::vector<KerbRod> rods;
        for (const auto* pipe : map.GetAllInTree<CapsuleCollider>()) {
            if (pipe->Radius() != maps::Paver::kKerbRadius) continue;
            const Vector3 at = pipe->Object().Position();
            const float along = line.Nearest(at, 0, line.Length());
            const Vector3 ahead = line.PositionAt(along + 0.5f) - line.PositionAt(along - 0.5f);
            rods.push_back({along, -cross(normalize(ahead), at - line.PositionAt(along)).y});
        }
        return rods;
    }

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

TEST_F(MetaMapTest, AKerbedBendsKerbsRunOnPastItsExitByTheRunout) {
    // Start 14, then the bend's 31.4; a hazard's road and a bare fork have no kerbs of their own.
    constexpr float kBendEnds = 14 + 31.4f;
    // A fork of 40 parts 12 units in, and a kerb that ran on between its branches would stand in the way. A gap's
    // run-up is 6; a kerb that ran on over the gap, or over tiles, would stand alone on the road beyond.
    const struct {
        const char* after;
        float runout;
        float kerbed;
    } cases[] = {
        {R"({"kind": "hammers", "count": 2})", 0, 0},        {R"({"kind": "hammers", "count": 2})", 10, 10},
        {R"({"kind": "fork", "length": 40})", 4, 4},         {R"({"kind": "fork", "length": 40})", 16, 12},
        {R"({"kind": "gap", "gap": 4, "rise": -2})", 10, 6}, {R"({"kind": "fragile", "count": 3})", 10, 0},
    };
    for (const auto& [after, runout, kerbed] : cases) {
        SceneObject& map =
            Build(fmt::format(R"({{"kind": "bend", "turn": 90, "radius": 20, "kerbs": true, "runout": {}}},
                                                {}, {{"kind": "road", "length": 20}})",
                              runout, after));
        float furthest = 0;
        for (const KerbRod& rod : KerbRods(map)) {
            if (rod.along < kBendEnds + 25) furthest = std::max(furthest, rod.along);
        }
        EXPECT_NEAR(furthest, kBendEnds + kerbed, 1.5f) << after << " " << runout;
        map.DestroyNow();
    }
}

TEST_F(MetaMapTest, AKerbedForkKerbsBothSidesOfEachBranchButNotTheSplit) {
    constexpr float kForkStarts = 14;
    constexpr float kLength = 40;
    SceneObject& map = Build(R"({"kind": "fork", "length": 40, "spread": 3, "kerbs": true, "runout": 12})");
    int besideTheLine[2] = {};
    for (const KerbRod& rod : KerbRods(map)) {
        const float into = rod.along - kForkStarts;
        // Where the branches part, a kerb would stand in the way of the ball that comes up the middle.
        if (into > 0 && into < 4) {
            EXPECT_GT(std::abs(rod.aside), 1.5f) << rod.along;
        }
        if (std::abs(into - kLength / 2) < 5 && std::abs(rod.aside) < 2) ++besideTheLine[rod.aside > 0];
    }
    EXPECT_GT(besideTheLine[0], 0);
    EXPECT_GT(besideTheLine[1], 0);
    map.DestroyNow();
}

// A ball knocked across the road by a hazard before a fork came up wide of the line and took the other branch, and
// pressing back towards the line it was held against the nose's kerb for minutes. The line runs on its branch's side
// for a while before the road parts, and the nose stands well over on the other side.
TEST_F(MetaMapTest, AForksNoseStandsWellAwayFromTheLine) {
    constexpr float kForkStarts = 14;
    constexpr float kParts = 12;
    for (const auto& [side, toTheNose] : {std::pair{"left", -1.0f}, std::pair{"right", 1.0f}}) {
        SceneObject& map = Build(fmt::format(R"({{"kind": "fork", "length": 40, "side": "{}", "kerbs": true}})", side));
        float nearest = 100;
        for (const KerbRod& rod : KerbRods(map)) {
            const float into = rod.along - kForkStarts;
            const float across = rod.aside * toTheNose;
            if (into > kParts - 1 && into < kParts + 3 && across > 0) nearest = std::min(nearest, across);
        }
        // The line is half the half road off the middle, 1.5 here; the nose 1.35 off it on the other side.
        EXPECT_GT(nearest, 2.3f) << side;
        EXPECT_LT(nearest, 3.2f) << side;
        map.DestroyNow();
    }
}

// On a narrow road the gap between a slalom post and the kerb beside it looked open but was about a ball's width or
// less, and a ball that took it wedged there. Each gap lets a ball through with room, or plainly none.
TEST_F(MetaMapTest, ASlalomPostLeavesRoomForABallAtItsKerbOrNone) {
    constexpr float kPostRadius = 0.55f;
    constexpr float kBall = 2 * kBallRadius;
    for (const float width : {4.2f, 4.6f, 5.0f, 6.0f}) {
        SceneObject& map = Build(fmt::format(R"({{"kind": "posts", "count": 2, "width": {}, "kerbs": true}})", width));
        const auto& line = map.Require<RacingLine>();
        const std::vector<KerbRod> rods = KerbRods(map);
        int posts = 0;
        for (const auto* post : map.GetAllInTree<CapsuleCollider>()) {
            if (post->Radius() != kPostRadius) continue;
            ++posts;
            const Vector3 at = post->Object().Position();
            const float along = line.Nearest(at, 0, line.Length());
            const Vector3 ahead = line.PositionAt(along + 0.5f) - line.PositionAt(along - 0.5f);
            const float aside = -cross(normalize(ahead), at - line.PositionAt(along)).y;
            float gap = 100;
            for (const KerbRod& rod : rods) {
                if (std::abs(rod.along - along) < 1.5f) gap = std::min(gap, std::abs(rod.aside - aside));
            }
            gap -= kPostRadius + maps::Paver::kKerbRadius;
            EXPECT_TRUE(gap > 1.1f * kBall || gap < 0.3f * kBall) << "a gap of " << gap << " on a road of " << width;
        }
        EXPECT_EQ(posts, 2) << width;
        map.DestroyNow();
    }
}

// A ball that waited for the second of two hazards stood where the first's view ended and the next began: rocking
// there, it left one view, which turned the camera after it, and came into the other ahead of its middle, or not at
// all.
TEST_F(MetaMapTest, FixedViewsThatMeetAreOneView) {
    constexpr float kStride = 0.25f;
    for (const char* pair : {R"({"kind": "ledges", "count": 3}, {"kind": "pistons", "count": 2})",
                             R"({"kind": "windmill"}, {"kind": "sweeper"})", R"({"kind": "fork"}, {"kind": "saws"})"}) {
        SceneObject& map = Build(pair);
        const auto& line = map.Require<RacingLine>();
        const auto views = map.GetAllInTree<CameraViewTrigger>();
        const auto viewsAt = [&](float along) {
            const Vector3 place = line.PositionAt(along);
            return std::ranges::count_if(views, [&](const CameraViewTrigger* zone) {
                const auto& box = zone->Object().Require<BoxCollider>();
                const Vector3 local = zone->Object().InverseTransformPoint(place) - box.Center();
                return glm::all(glm::lessThanEqual(glm::abs(local), box.Size() / 2.0f));
            });
        };
        std::vector<float> viewed;
        for (float along = 0; along < line.Length(); along += kStride) {
            if (viewsAt(along) > 0) viewed.push_back(along);
        }
        ASSERT_FALSE(viewed.empty()) << pair;
        for (float along = viewed.front(); along <= viewed.back(); along += kStride) {
            EXPECT_EQ(viewsAt(along), 1) << pair << " at " << along;
        }
        map.DestroyNow();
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
