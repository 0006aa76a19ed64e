/*
 * Keeps the current level and a working copy of its row in the table. Changes made through
 * Settings touch only the copy, so setting a level, even the one in force, discards them.
 */
#include "engine/render/quality.h"

#include <algorithm>

namespace orb {
namespace {

// Even the lowest level keeps shadows: a player judges jumps by the ball's.
constexpr QualitySettings kLevels[Quality::kBestLevel + 1] = {
    {.samples = 1, .shadowMapSize = 512, .shadowDistance = 20, .softShadows = false, .crispTextures = false},
    {.samples = 4, .shadowMapSize = 512, .shadowDistance = 24, .softShadows = false, .crispTextures = false},
    {.samples = 4, .shadowMapSize = 1024, .shadowDistance = 34, .softShadows = true, .crispTextures = true},
};

int currentLevel = Quality::kBestLevel;
QualitySettings currentSettings = kLevels[Quality::kBestLevel];

}  // namespace

int Quality::Level() {
    return currentLevel;
}

void Quality::SetLevel(int level) {
    // Clamping keeps the index inside the table: 7 becomes 2, and -1 becomes 0.
    currentLevel = std::clamp(level, 0, kBestLevel);
    currentSettings = kLevels[currentLevel];
}

QualitySettings& Quality::Settings() {
    return currentSettings;
}

}  // namespace orb
