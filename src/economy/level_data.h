#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "economy/economy_settings.h"

namespace orb {

/// What the player has achieved on one arena level.
struct LevelData {
    static constexpr int kNotCounted = -1;
    using Attempts = std::array<int, EconomySettings::timesCountForEachLevel + 1>;

    int id = 0;        ///< The level's number less one.
    float record = 0;  ///< The best time in seconds; 0 until it is finished.
    int currentPoints = 0;
    Attempts attemptsPerPoint{};  ///< Slot k has the starts that it took to reach k points.
    bool visited = false;

    /// Of a level that was never entered.
    static LevelData Fresh(int index);
    LevelData Copy() const { return *this; }

    bool IsFinished() const { return record > 0; }
    bool HasAllPoints() const { return currentPoints == EconomySettings::maxPointsForLevel; }
    /// Counts a start towards the next point.
    void CountAttempt();
    /// Takes a finish that is the first, or faster than the record.
    void Improve(float seconds, int points);

    std::string ToString() const;
    /// "0;20;2;0,0,3,-1,-1,-1;True".
    std::string Encode() const;
    /// Fields may be missing from the end. Throws `FormatError`.
    static LevelData Decode(std::string_view encoded);

    static std::string Encode(const std::vector<LevelData>& levels);
    /// Has one for every level: a damaged or missing record is a fresh one.
    static std::vector<LevelData> DecodeAll(std::string_view encoded);

    bool operator==(const LevelData&) const = default;
};

/// A lesson of the tutorial that earlier versions had. Each finished one is still worth a point.
struct TutorialLevelData {
    int id = 0;
    bool started = false;
    bool finished = false;
    bool startedVideo = false;
    bool finishedVideo = false;

    std::string ToString() const;
    std::string Encode() const;
    /// Fields may be missing from the end. Throws `FormatError`.
    static TutorialLevelData Decode(std::string_view encoded);

    static std::string Encode(const std::vector<TutorialLevelData>& lessons);
    /// A damaged record is a lesson never started.
    static std::vector<TutorialLevelData> DecodeAll(std::string_view encoded);
};

}  // namespace orb
