#pragma once

#include <map>
#include <vector>

namespace orb {

/// The seconds within which a finish earns one point, two points and so on; thus descending.
using PointTimes = std::vector<float>;
using LevelTimes = std::map<int, PointTimes>;  ///< By level number.

/// The economy's built-in values. A downloaded set can replace only the times and `livesForRecord`.
class EconomySettings {
public:
    static constexpr int maxLives = 9999;
    static constexpr int maxWildcards = 999;
    static constexpr int startingLives = 100;
    static constexpr int startingWildcards = 5;
    static constexpr int lowLivesAmount = 20;
    /// For beating the record of a level that has all its points.
    static constexpr int livesForRecord = 5;
    static constexpr int wildcardsForArenaUnlock = 1;
    static constexpr int timesCountForEachLevel = 5;
    static constexpr int maxPointsForLevel = 5;
    static constexpr int levelsPerArena = 6;

    static const LevelTimes timesForLevel;
    static const std::map<int, int> arenaUnlockValues;

    /// -1 for an arena that the table lacks.
    static int GetUnlockPointsForArena(int arenaNumber);
    static int ArenaOfLevel(int levelNumber) { return (levelNumber - 1) / levelsPerArena + 1; }
    /// Those that open as the total of points goes from one number to the other, in order.
    static std::vector<int> ArenasUnlockedBetween(int oldTotal, int newTotal);
};

/// Whether there is one limit to a point, each finite, above zero and below the one before.
bool AreValidPointTimes(const PointTimes& times);
/// A time that equals a limit meets it. -1 for no time at all or no limits.
int PointsForTime(const PointTimes& times, float seconds);

}  // namespace orb
