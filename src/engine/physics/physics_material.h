#pragma once

namespace orb {

/// How a surface grips and bounces.
struct PhysicsMaterial {
    /// How the values of two surfaces make one. Where the surfaces disagree, the later mode in this list is used.
    enum class Combine { Average, Minimum, Multiply, Maximum };

    float friction = 0.6f;
    float bounciness = 0;  ///< The share of an impact's speed that is given back.
    Combine frictionCombine = Combine::Average;
    Combine bounceCombine = Combine::Average;

    float FrictionAgainst(const PhysicsMaterial& other) const;
    float BouncinessAgainst(const PhysicsMaterial& other) const;

    bool operator==(const PhysicsMaterial&) const = default;
};

}  // namespace orb
