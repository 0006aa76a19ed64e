#pragma once

#include <optional>

#include "engine/render/view.h"

namespace orb {

/// The disc of the picture in which opaque surfaces that stand before a view's `keepVisible` target are opened, so
/// that the target shows through a lattice of them.
struct CutAway {
    Vector2 center;      ///< The target's place, in pixels of the picture.
    float radius;        ///< Of the disc, in pixels. The cut thins out towards its rim.
    float nearestDepth;  ///< How far ahead of the eye the target's near side lies: only what is nearer is cut.
    float windowDepth;   ///< The same as the depth buffer holds it.

    /// Nothing when the view keeps nothing in sight, or its target lies behind the eye.
    static std::optional<CutAway> Of(const View& view);

    /// False when no part of a box in the world can be both within the disc and nearer than the target.
    bool MayCut(const Bounds& box, const View& view) const;
};

}  // namespace orb
