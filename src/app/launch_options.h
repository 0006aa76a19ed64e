#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/platform/screen.h"

namespace orb {

/// What one launch of the game is asked to be.
struct LaunchOptions {
    bool arena = false;             ///< Starts the arena layer in place of the splash scene.
    std::string scene;              ///< Starts in this scene instead, in the shape of the chosen layer.
    std::string dataDir;            ///< Empty for a temporary folder.
    std::optional<PixelSize> size;  ///< The layer's own unless given.
    bool dev = false;               ///< Shows the developer panels.
    uint64_t seed = 1;
};

}  // namespace orb
