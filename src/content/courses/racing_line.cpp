/*
 * Keeps a path as points that each carry their distance from the start, so that place and distance
 * convert both ways. LineTo, FlyTo and HoldHere build it in order, each working from the end of
 * what is laid so far. The queries take and return world positions but reckon in the object's own
 * space.
 */
#include "content/courses/racing_line.h"

#include <limits>

#include "engine/scene/scene.h"

namespace orb {

const RacingLine* RacingLine::Under(const Vector3& position) {
    const auto lines = Scene::FindAll<RacingLine>();
    const auto gap = [&](const RacingLine* line) {
        return distance(position, line->PositionAt(line->Nearest(position, 0, line->Length())));
    };
    return lines.empty() ? nullptr : std::ranges::min(lines, {}, gap);
}

void RacingLine::LineTo(const Vector3& position, float speed) {
    // The first point has no stretch before it, so it lies at distance 0.
    const float step = points_.empty() ? 0 : distance(points_.back().position, position);
    // Where two pieces meet, both lay the joint.
    if (!points_.empty() && step < 1e-3f) {
        // A joint stays one point, as a stretch of no length would have no direction. The lower
        // speed wins: 13 meeting 9 leaves 9.
        points_.back().speed = std::min(points_.back().speed, speed);
        return;
    }
    points_.push_back({.position = position, .speed = speed, .along = Length() + step});
}

void RacingLine::FlyTo(const Vector3& position, float speed) {
    LineTo(position, speed);
    points_.back().inAir = true;
}

void RacingLine::HoldHere(std::function<bool()> isClear, Ref<SceneObject> ride) {
    holds_.push_back({Length(), std::move(isClear), ride});
}

size_t RacingLine::IndexAfter(float along) const {
    // Finds the end of the stretch that holds `along`. With points at 0, 5 and 9, 5 gives index 2,
    // and 9 or more is held at 2. The lower limit of 1 leaves a point before it to measure from.
    const size_t index = std::ranges::upper_bound(points_, along, {}, &Point::along) - points_.begin();
    return std::max<size_t>(std::min(index, points_.size() - 1), 1);
}

const RacingLine::Point& RacingLine::PointAfter(float along) const {
    return points_.at(IndexAfter(along));
}

Vector3 RacingLine::PositionAt(float along) const {
    const size_t next = IndexAfter(along);
    const Point& to = points_.at(next);
    const Point& from = points_[next - 1];
    return Object().TransformPoint(Lerp(from.position, to.position, InverseLerp(from.along, to.along, along)));
}

float RacingLine::Nearest(const Vector3& position, float from, float to) const {
    const Vector3 local = Object().InverseTransformPoint(position);
    float nearest = from;
    float least = std::numeric_limits<float>::max();
    // Tries each stretch that overlaps the range, and on a tie keeps the earlier one.
    for (size_t i = IndexAfter(from); i < points_.size() && points_[i - 1].along <= to; ++i) {
        const Point& a = points_[i - 1];
        const Vector3 direction = Normalized(points_[i].position - a.position);
        const float projected = std::clamp(a.along + dot(local - a.position, direction), from, to);
        const float along = std::clamp(projected, a.along, points_[i].along);
        const float gap = LengthSquared(a.position + direction * (along - a.along) - local);
        if (gap >= least) continue;
        least = gap;
        nearest = along;
    }
    return nearest;
}

}  // namespace orb
