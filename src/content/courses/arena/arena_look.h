#pragma once

#include "engine/render/material.h"
#include "engine/render/sky.h"

namespace orb {

inline constexpr int kArenaCount = 9;

/// The sky and materials of one arena. What a colour means is the same in all of them.
struct ArenaLook {
    /// From 1.
    explicit ArenaLook(int arena);

    std::shared_ptr<const SkyMaterial> sky;
    MaterialPtr floor, trim, underside, wall, pipe, ramp;

    MaterialPtr ice, iceTrim;
    MaterialPtr mover, moverTrim, belt, drum;  ///< Yellow.
    MaterialPtr hazard, hazardStripes;         ///< Red and orange.
    MaterialPtr fragile, wood, spring, steel, gold, green;
};

}  // namespace orb
