/*
 * Flattens a path into straight pieces and notes the distance travelled at every point, so that a
 * share of the length can be turned into a position. The constructor brings each kind of path down
 * to LineTo, directly or through CurveTo. Both lists begin with the start at distance 0 and grow
 * together, so an index means the same point in both.
 */
#include "engine/anim/path.h"

#include <stdexcept>

namespace orb {

Path::Path(const Vector3& start, const std::vector<Vector3>& points, PathKind kind, int resolution)
    : points_{start}, distances_{0} {
    const int count = static_cast<int>(points.size());
    const auto at = [&](int i) { return i < 0 ? start : points[std::min(i, count - 1)]; };
    switch (kind) {
        case PathKind::Linear:
            for (const Vector3& point : points) LineTo(point);
            break;
        case PathKind::CatmullRom:
            for (int i = 0; i < count; ++i) {
                // Each control point is offset by a sixth of the line between the neighbours.
                // Beyond the ends, the start or the last point serves as the neighbour.
                CurveTo(at(i - 1) + (at(i) - at(i - 2)) / 6.0f, at(i) - (at(i + 1) - at(i - 1)) / 6.0f, at(i),
                        resolution);
            }
            break;
        case PathKind::CubicBezier:
            if (count % 3 != 0) throw std::invalid_argument("A Bezier path takes three points a segment");
            for (int i = 0; i < count; i += 3) CurveTo(at(i + 1), at(i + 2), at(i), resolution);
            break;
    }
}

Vector3 Path::At(float share) const {
    const float along = std::max(share, 0.0f) * Length();
    // The first distance beyond `along` ends a piece that has some length, so InverseLerp gets no
    // empty span. With distances 0, 2, 6 and share 0.5, `along` is 3, `next` is 2, and the result
    // lies a quarter into the second piece.
    const size_t next = std::ranges::upper_bound(distances_, along) - distances_.begin();
    if (next == points_.size()) return points_.back();
    return Lerp(points_[next - 1], points_[next], InverseLerp(distances_[next - 1], distances_[next], along));
}

void Path::LineTo(const Vector3& point) {
    distances_.push_back(Length() + distance(points_.back(), point));
    points_.push_back(point);
}

void Path::CurveTo(const Vector3& startControl, const Vector3& endControl, const Vector3& end, int resolution) {
    const Vector3 start = points_.back();
    for (int i = 1; i < resolution; ++i) {
        const float t = static_cast<float>(i) / resolution;
        const float rest = 1 - t;
        LineTo(rest * rest * (rest * start + 3 * t * startControl) + t * t * (3 * rest * endControl + t * end));
    }
    LineTo(end);
}

}  // namespace orb
