#include "content/courses/meta/segments.h"
#include "content/stage/play_rig.h"

namespace orb::maps {
namespace {

constexpr Limits kSlopes{-35, 20};

/// The fields that every plain road takes.
Shape ReadShape(CourseFields& fields, float length) {
    return {.length = length, .slope = fields.Number("slope", kSlopes, 0), .dish = fields.Number("dish", {0, 4}, 0)};
}

Shape ReadStraightOrTurning(CourseFields& fields) {
    Shape shape = ReadShape(fields, fields.Number("length", kLengths));
    shape.turn = fields.Number("turn", {-180, 180}, 0);
    return shape;
}

/// A copy of a stretch whose edges are where `edges` says, by the distance into it.
Stretch Trimmed(Stretch stretch, const std::function<Vector2(float along)>& edges) {
    const float from = stretch.front().along;
    for (Section& cut : stretch) {
        const Vector2 both = edges(cut.along - from);
        cut.left = both.x;
        cut.right = both.y;
    }
    return stretch;
}

/// Kerbs that close in on the road's end, and so lead the ball on to rails.
void LayFunnel(Paver& paver) {
    constexpr float kLength = 14;
    constexpr float kThroat = 0.68f;
    paver.DropKerbs();
    paver.Road({.length = kLength});
    for (const float side : {-1.0f, 1.0f}) {
        const auto at = [&](float x, float z) { return paver.Ahead({side * x, kBallRadius, z}); };
        paver.Kerb(std::array{at(paver.width / 2, -kLength), at(kThroat, -2), at(kThroat, 1)});
        for (const Vector3& post : {at(paver.width / 2, -kLength), at(kThroat, -2)}) {
            paver.Trim().At(post + kDown * 0.3f).AddCylinder(0.07f, 0.6f, 6);
        }
    }
}

/// Kerbs along both edges of a fork's branch. The inner ones of the two branches start and end together where the
/// branches part and meet, as a nose that leaves no gap between them for a ball to drop into or catch on.
void KerbBranch(Paver& paver, const Stretch& way) {
    for (const auto edge : {&Section::left, &Section::right}) paver.KerbEdge(way, edge);
}

}  // namespace

Lane Zigzag(float side, float spacing, int count) {
    return [=](float along) {
        const auto stop = [&](int i) { return i < 1 || i > count ? 0 : i % 2 == 1 ? side : -side; };
        const int passed = static_cast<int>(along / spacing);
        return std::lerp(stop(passed), stop(passed + 1), glm::smoothstep(0.0f, 1.0f, along / spacing - passed));
    };
}

void LayRoad(Paver& paver, CourseFields& fields) {
    paver.Road(ReadStraightOrTurning(fields));
}

void LayBend(Paver& paver, CourseFields& fields) {
    const float turn = fields.Number("turn", {-1080, 1080});
    if (std::abs(turn) < 5) fields.Refuse("turn", "must be 5 degrees or more either way");
    Shape shape = ReadShape(fields, Radians(std::abs(turn)) * fields.Number("radius", {6, 200}, 20));
    shape.turn = turn;
    shape.bank = Sign(turn) * fields.Number("bank", {0, 45}, 0);
    paver.Road(shape);
}

void LaySnake(Paver& paver, CourseFields& fields) {
    Shape shape = ReadStraightOrTurning(fields);
    shape.weave = fields.Number("swing", {-70, 70}, 25);
    shape.waves = fields.Integer("count", kCounts, 1);
    paver.Road(shape);
}

void LayHills(Paver& paver, CourseFields& fields) {
    Shape shape = ReadStraightOrTurning(fields);
    shape.ripple = fields.Number("steepness", {-25, 25}, 10);
    shape.waves = fields.Integer("count", kCounts, 2);
    paver.Road(shape);
}

void LayRails(Paver& paver, CourseFields& fields) {
    constexpr float kRadius = 0.16f;
    constexpr float kOffset = 0.45f;
    // So that the ball rides at the height that it has on the road.
    const float height = kBallRadius - std::sqrt(Square(kBallRadius + kRadius) - Square(kOffset));
    paver.LevelOut();
    LayFunnel(paver);
    Stretch stretch = paver.Advance({.length = fields.Number("length", kLengths),
                                     .turn = fields.Number("turn", {-180, 180}, 0),
                                     .slope = fields.Number("slope", kSlopes, 0)});
    const Stretch levelling = paver.Advance({.length = 6});
    stretch.insert(stretch.end(), levelling.begin() + 1, levelling.end());
    paver.Guide(stretch);
    for (const float x : {-kOffset, kOffset}) {
        std::vector<Vector3> points;
        for (const Section& cut : stretch) points.push_back(cut.At(x, height));
        points.push_back(paver.Ahead({x, height, 1}));
        paver.Rail(points, kRadius);
    }
    paver.Road({.length = 6});
}

void LayFork(Paver& paver, CourseFields& fields) {
    constexpr float kNarrowShare = 0.55f;
    constexpr float kLead = 6;
    // How long the line runs on its branch's side before the road parts: forks come after hazards, and a ball knocked
    // across the road needs that long to come back to the line.
    constexpr float kSettle = 6;
    // Where the branches part and meet, the nose between them stands this share of the half road off the middle, away
    // from the line's branch, so that a ball that comes somewhat wide of the line still takes that branch. A ball that
    // took the other one and pressed back towards the line, over the nose, was held against its kerb where it parts
    // more steeply than the push towards the line and along the road leans.
    constexpr float kNoseShift = 0.45f;
    // Between kerbs, room for the ball and some to spare: a narrower branch wedges it between them.
    constexpr float kNarrowestKerbed = 1.8f;
    const float length = fields.Number("length", {20, kLengths.max}, 44);
    const float spread = fields.Number("spread", {1, 12}, 3);
    const float side = ReadSide(fields);
    paver.LevelOut();
    const bool isKerbed = paver.hasKerbs;
    // A bare fork still lets the kerbs of a bend before it run on, up to where its branches part: the ball leaves the
    // bend pressed against its outer kerb, and one whose kerb ended with the bend rolled off the lead-in.
    paver.hasKerbs = false;
    // The way on is both branches and what lies beyond them, not the branch that the ball happens to be on.
    paver.FixViewAhead(kSettle + length + 2, spread);
    // The line, and so the coins, take the branch that narrows. It comes to that branch's side before the road parts
    // and leaves it after the branches meet, so that a ball on it passes the nose between them.
    const float half = paver.width / 2;
    const float lead = std::min(kLead, length / 6);
    const float reach = side * half / 2;
    const float narrowShare = isKerbed ? std::clamp(kNarrowestKerbed / half, kNarrowShare, 1.0f) : kNarrowShare;
    const auto leadOn = [&](float along, const Lane& lane) {
        paver.hasKerbs = isKerbed;
        paver.Road({.length = along}, lane);
    };
    leadOn(lead + kSettle, [&](float along) { return reach * glm::smoothstep(0.0f, lead, along); });
    paver.DropKerbs();
    const float parted = length - 2 * lead;
    const Stretch stretch = paver.Advance({.length = parted});
    const auto apartAt = [&](float along) { return Square(std::sin(kPi * along / parted)); };
    const auto noseAt = [&](float along) { return -side * half * kNoseShift * (1 - apartAt(along)); };
    for (const float branch : {-side, side}) {
        const Stretch way = Trimmed(stretch, [&](float along) {
            const float apart = apartAt(along);
            const float inner = spread * apart;
            const float outer = inner + half * std::lerp(1.0f, branch == side ? narrowShare : 1.2f, apart);
            return branch < 0 ? Vector2(-outer, noseAt(along) - inner) : Vector2(noseAt(along) + inner, outer);
        });
        paver.Pave(way);
        if (isKerbed) KerbBranch(paver, way);
        // Along the middle that the branch would have with the nose in the middle: the line does not swerve at it.
        if (branch == side) paver.Guide(way, [&](float along) { return -noseAt(along) / 2; });
    }
    leadOn(lead, [&](float along) { return reach * (1 - glm::smoothstep(0.0f, lead, along)); });
}

void LayLedges(Paver& paver, CourseFields& fields) {
    const int count = fields.Integer("count", kCounts, 3);
    const float spacing = fields.Number("spacing", {6, 40}, 11);
    const float ledge = fields.Number("ledge", {1, paver.width}, 2);
    const float reach = (paver.width - ledge) / 2;
    const Lane lane = Zigzag(ReadSide(fields) * reach, spacing, count);
    paver.LevelOut();
    paver.DropKerbs();
    // The ball swings from edge to edge; the road goes straight on.
    paver.FixViewAhead(spacing * (count + 1) + 2);
    const Stretch stretch = paver.Advance({.length = spacing * (count + 1)});
    // Wherever the way swings to one edge, a bite is gone from the other.
    paver.Pave(Trimmed(stretch, [&](float along) {
        const float bite = 2 * std::pow(lane(along) / std::max(reach, 0.01f), 3.0f) * reach;
        return Vector2(-paver.width / 2 + std::max(bite, 0.0f), paver.width / 2 + std::min(bite, 0.0f));
    }));
    paver.Guide(stretch, lane);
}

void LayStairs(Paver& paver, CourseFields& fields) {
    const float drop = fields.Number("drop", {0.2f, kRoadThickness}, 0.5f);
    paver.LevelOut();
    for (int step = fields.Integer("count", kCounts, 5); step > 0; --step) {
        paver.Skip(kDown * drop);
        paver.Road({.length = step > 1 ? 4.0f : 12.0f});
    }
}

void LayTunnel(Paver& paver, CourseFields& fields) {
    constexpr size_t kSectionsPerHoop = 5;
    const Stretch stretch = paver.Road(ReadStraightOrTurning(fields));
    for (size_t i = kSectionsPerHoop; i < stretch.size(); i += kSectionsPerHoop) {
        // It grips both edges of the road, and is tall enough for the camera.
        const Section& cut = stretch[i];
        const float centre = 2 + cut.dish;
        const float radius = std::hypot(cut.Width() / 2, 2.2f);
        paver.Trim().At(cut.pose * Compose(kUp * centre, Euler(90, 0, 0))).AddTorus(radius, 0.15f, 20, 5);
    }
}

}  // namespace orb::maps
