/*
 * Holds usage totals whose defaults are also what a new or partly readable record starts from.
 */
#pragma once

#include <vector>

namespace orb {

/// The usage record.
struct GameData {
    GameData() { hopSkins[0] = true; }

    int level = 0;
    int diamond = 0;
    int curHop = 0;
    bool sound = true;
    bool haptic = true;
    std::vector<bool> hopSkins = std::vector<bool>(kHopSkinCount);
    int timePlay = 0;  ///< Seconds of game time.
    int loopLevel = 0;
    int countFullAds = 0;
    int countRewardAds = 0;

    // Counts from 1 and on through the loops: loop 2, level 5 gives 2 * 380 + 5 + 1 = 766.
    int GetLevelShow() const { return loopLevel * kLevelsPerLoop + level + 1; }

private:
    static constexpr int kHopSkinCount = 27;
    static constexpr int kLevelsPerLoop = 380;
};

}  // namespace orb
