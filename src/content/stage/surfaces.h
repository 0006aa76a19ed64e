#pragma once

#include "engine/physics/physics_material.h"

namespace orb {

/// What the ball skids on.
inline constexpr PhysicsMaterial kIce{.friction = 0.05f, .frictionCombine = PhysicsMaterial::Combine::Minimum};
/// A wall or rail that gripped the ball would let its spin carry it up and over.
inline constexpr PhysicsMaterial kSlick{.friction = 0, .frictionCombine = PhysicsMaterial::Combine::Minimum};
/// The same, and the ball does not bounce off it either, so it is steered along and not thrown back.
inline constexpr PhysicsMaterial kDeadSlick{.friction = 0,
                                            .frictionCombine = PhysicsMaterial::Combine::Minimum,
                                            .bounceCombine = PhysicsMaterial::Combine::Minimum};

}  // namespace orb
