#pragma once

#include <vector>

#include "engine/core/math.h"

namespace orb {

enum class PathKind {
    Linear,
    CatmullRom,   ///< Smooth, through every point.
    CubicBezier,  ///< Three points a segment: its end, then the control points of its start and of its end.
};

/// A line through space that is travelled at an even speed.
class Path {
public:
    /// A curved segment is followed in `resolution` straight pieces.
    Path(const Vector3& start, const std::vector<Vector3>& points, PathKind kind, int resolution = 10);

    float Length() const { return distances_.back(); }
    /// The point at that share of the length, held to the ends.
    Vector3 At(float share) const;

private:
    void LineTo(const Vector3& point);
    void CurveTo(const Vector3& startControl, const Vector3& endControl, const Vector3& end, int resolution);

    std::vector<Vector3> points_;
    std::vector<float> distances_;
};

}  // namespace orb
