/*
 * Lays road by moving an end point along: place, heading, distance and posture are kept between
 * calls, and each stretch starts from what the last one left. `Advance` moves that end and returns
 * the cross-sections passed, `Pave` adds them to the meshes, and `Guide` takes the racing line
 * over them. Meshes only gather until `Finish`, which has to come after the last piece, while the
 * colliders of pipes are made at once.
 */
#include "content/courses/meta/paver.h"

#include "content/stage/play_rig.h"
#include "content/stage/surfaces.h"
#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "level/map/level_map.h"
#include "play/layers.h"

namespace orb::maps {
namespace {

constexpr float kEasingLength = 9;

/// The obstacles wear the first arena's colours. The road's come from the player's theme.
const ArenaLook& SharedLook() {
    static const ArenaLook look(1);
    return look;
}

}  // namespace

Paver::Paver(SceneObject& root)
    : root(root), map(root.Add<LevelMap>()), line(root.Add<RacingLine>()), look(SharedLook()) {}

Stretch Paver::Road(const Shape& shape, const Lane& lane) {
    Stretch stretch = Advance(shape);
    Pave(stretch);
    Guide(stretch, lane);
    return stretch;
}

// Exact comparison works here, as the posture holds the values asked for, not eased results. The 7
// units are enough, since a stretch shorter than the easing length eases over its whole length.
void Paver::LevelOut() {
    const auto [slope, bank, dish, lastWidth] = posture_;
    if (slope != 0 || bank != 0 || dish != 0 || lastWidth != width) Road({.length = 7});
}

Stretch Paver::Advance(const Shape& shape) {
    // The very first stretch has nothing to ease from, so it starts at full width instead of
    // growing out of a point.
    if (posture_.width == 0) posture_.width = width;
    const Posture from = std::exchange(posture_, {shape.slope, shape.bank, shape.dish, width});
    const auto eased = [&](float before, float after, float at) {
        return std::lerp(before, after, glm::smoothstep(0.0f, std::min(shape.length, kEasingLength), at));
    };
    const auto rotationAt = [&](float at) {
        const float share = at / shape.length;
        // A whole number of waves brings the sine back to 0 at both ends, so weave and ripple
        // leave the final heading and slope alone. A weave of 20 with one wave swings 20 degrees
        // right at a quarter of the way and 20 left at three quarters.
        const float wave = std::sin(2 * kPi * shape.waves * share);
        return Euler(-eased(from.slope, shape.slope, at) - shape.ripple * wave,
                     yaw_ + shape.turn * share + shape.weave * wave, -eased(from.bank, shape.bank, at));
    };

    // Steps are at most a unit long: a length of 7.5 gives 8 steps of 0.9375, and 9 sections. The
    // length must be above 0.
    const int steps = static_cast<int>(std::ceil(shape.length));
    const float step = shape.length / steps;
    Stretch stretch;
    for (int i = 0; i <= steps; ++i) {
        const float at = i * step;
        // Each step takes the heading at its middle, which keeps closer to the curve than the
        // heading at either end.
        if (i > 0) position_ += rotationAt(at - step / 2) * kForward * step;
        const float half = eased(from.width, width, at) / 2;
        stretch.push_back(
            {Compose(position_, rotationAt(at)), -half, half, eased(from.dish, shape.dish, at), along_ + at});
    }
    // Only now, because `rotationAt` adds its share of the turn to the old heading.
    yaw_ += shape.turn;
    along_ += shape.length;
    return stretch;
}

void Paver::Pave(const Stretch& stretch) {
    AddRoadTop(isIcy ? ice_ : top_, stretch);
    AddRoadHull(trim_, stretch);
    if (hasKerbs) {
        AddKerbs(stretch);
        // A kerbed stretch that ends at 40 with a runout of 6 gives kerbs to the road after it up
        // to 46. Later stretches compare their own distances with this, so a runout can span
        // several short ones.
        runoutEnds_ = stretch.back().along + kerbRunout;
        return;
    }
    if (stretch.size() < 2 || stretch.front().along >= runoutEnds_) return;
    auto end = std::ranges::find_if(stretch, [&](const Section& cut) { return cut.along >= runoutEnds_; });
    // The section that reaches the runout's end is included, hence the `+ 1`. The first section
    // lies before that end, so at least two remain to span a kerb.
    AddKerbs(Stretch(stretch.begin(), end == stretch.end() ? end : end + 1));
}

void Paver::DropKerbs() {
    hasKerbs = false;
    // Distances start at 0 and only grow, so no stretch begins before this and no runout is left.
    runoutEnds_ = 0;
}

void Paver::Guide(const Stretch& stretch, const Lane& lane) {
    for (const Section& cut : stretch) {
        const Vector3 ball = cut.At(cut.Middle() + (lane ? lane(cut.along - stretch.front().along) : 0), kBallRadius);
        // A stretch's first section repeats the last one of the stretch before; only a point more
        // than 0.1 further along the road is added, so the line gets no doubled points.
        const bool goesOn =
            line.Points().empty() || dot(ball - line.Points().back().position, Vector3(cut.pose[2])) > 0.1f;
        if (goesOn) line.LineTo(ball, speed);
    }
}

void Paver::Skip(const Vector3& offset) {
    runoutEnds_ = 0;
    // The distance along the way is left as it was, so a gap uses up none of it.
    position_ = Ahead(offset);
    posture_ = {.width = width};
}

SceneObject& Paver::Site(std::string name, const Vector3& offset) {
    return root.AddChild(std::move(name), Ahead(offset)).SetLocalRotation(Heading());
}

void Paver::LineTo(const Vector3& offset, float atSpeed) {
    line.LineTo(Ahead(offset + kUp * kBallRadius), atSpeed);
}

void Paver::Rail(std::span<const Vector3> points, float radius) {
    AddPipe(points, radius, false);
}

void Paver::Kerb(std::span<const Vector3> points) {
    AddPipe(points, kKerbRadius, true);
}

void Paver::AddPipe(std::span<const Vector3> points, float radius, bool isSlick) {
    AddTube(trim_, points, radius);
    for (size_t i = 1; i < points.size(); ++i) {
        const Vector3 span = points[i] - points[i - 1];
        SceneObject& rod = root.AddChild("Rod", points[i] - span / 2.0f).SetLocalRotation(FromToRotation(kUp, span));
        // A radius more at each end makes neighbouring rods overlap at the point they share,
        // leaving no notch in a bend: a span of 2 at radius 0.14 gets 2.28.
        auto& collider = rod.SetLayer(layer::kPipe).Add<CapsuleCollider>(radius, length(span) + 2 * radius);
        if (isSlick) collider.material = kDeadSlick;
    }
}

void Paver::AddKerbs(const Stretch& stretch) {
    for (const auto edge : {&Section::left, &Section::right}) KerbEdge(stretch, edge);
}

void Paver::KerbEdge(const Stretch& stretch, float Section::*edge) {
    constexpr size_t kSectionsPerRod = 2;
    constexpr size_t kSectionsPerPost = 6;
    if (stretch.size() < 2) return;
    std::vector<Vector3> points;
    for (size_t i = 0; i < stretch.size(); ++i) {
        const Section& cut = stretch[i];
        // The last section is taken even when it is off the beat, or the kerb would stop short of
        // the road's end. Ten sections give points at 0, 2, 4, 6, 8 and 9, and posts at 0 and 6.
        if (i % kSectionsPerRod == 0 || i + 1 == stretch.size()) points.push_back(cut.At(cut.*edge, kBallRadius));
        if (i % kSectionsPerPost != 0) continue;
        trim_.At(cut.At(cut.*edge, 0.15f), LookRotation(Vector3(cut.pose[2]), Vector3(cut.pose[1])))
            .AddBox({0.12f, 0.7f, 0.12f});
    }
    Kerb(points);
}

SceneObject& Paver::AddFloor(std::string name, MeshBuilder& top, const MaterialPtr& material) {
    const MeshPtr mesh = top.Build();
    SceneObject& floor = root.AddChild(std::move(name)).SetLayer(layer::kFloor);
    floor.Add<MeshRenderer>(mesh, material).castShadows = false;
    floor.Add<MeshCollider>(mesh);
    return floor;
}

void Paver::Finish() {
    map.Road.emplace_back(AddFloor("Road", top_, look.floor).Require<MeshRenderer>());
    map.Pipe = root.AddChild("Trim").Add<MeshRenderer>(trim_.Build(), look.trim);
    map.Pipe->castShadows = false;
    // Without icy road there is nothing to build, and the map gets no ice object.
    if (ice_.IsEmpty()) return;
    SceneObject& ice = AddFloor("Ice", ice_, look.ice);
    ice.tag = tag::kSlippery;
    ice.Require<Collider>().material = kIce;
}

}  // namespace orb::maps
