#pragma once

#include "engine/physics/collider.h"

namespace orb {

/// One side's view of a contact between two solid colliders, at least one of them on a dynamic body.
///
/// It is given to the components of the collider's object and of its body's object. A rolling ball gets one begin and
/// one end per collider. Disabling a collider ends its contacts; destroying it drops them without a report.
struct Collision {
    Collider& collider;        ///< The other one. Its Object() has the tag and the layer.
    Vector3 point;             ///< Where the two last touched.
    Vector3 normal;            ///< Pointing away from the other collider.
    Vector3 relativeVelocity;  ///< The other's velocity minus this side's, just before the impact.
};

}  // namespace orb
