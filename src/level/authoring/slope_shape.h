#pragma once

#include "engine/core/math.h"

namespace orb {

/// The side view of something that climbs through a box of some length and height. Angles are in degrees.
struct SlopeShape {
    enum class Kind {
        Slab,    ///< Level at both ends.
        Corner,  ///< Upright at its foot and level at its top. With no thickness it is a plain ramp.
    };

    Kind kind = Kind::Slab;
    float thickness = 0;

    /// The tilt of its straight middle.
    float Angle(float length, float height) const;
    /// The length of that middle.
    float Middle(float length, float height) const;
    float LengthFor(float angle, float height) const;
    float HeightFor(float angle, float length) const;
    /// The length, on the outside of the bend, of each of the two wedges that turn it by `bend`.
    float Mitre(float bend) const { return thickness * std::tan(Radians(bend / 2)); }

private:
    /// The length in which it does not climb.
    float LevelPart(float angle) const { return kind == Kind::Slab ? Mitre(angle) : thickness; }
};

}  // namespace orb
