#include "level/authoring/slope_shape.h"

namespace orb {

float SlopeShape::Angle(float length, float height) const {
    if (kind == Kind::Corner) return Degrees(std::atan2(height - thickness, length - thickness));
    // The slab's diagonal joins the two ends, and the slab leans on it by its thickness.
    return Degrees(std::atan2(height - 2 * thickness, length) + std::atan2(thickness, Middle(length, height)));
}

float SlopeShape::Middle(float length, float height) const {
    if (kind == Kind::Corner) return std::hypot(length - thickness, height - thickness);
    return std::sqrt(std::max(Square(length) + Square(height - 2 * thickness) - Square(thickness), 0.0f));
}

float SlopeShape::LengthFor(float angle, float height) const {
    return (height - thickness) / std::tan(Radians(angle)) + LevelPart(angle);
}

float SlopeShape::HeightFor(float angle, float length) const {
    return thickness + std::tan(Radians(angle)) * (length - LevelPart(angle));
}

}  // namespace orb
