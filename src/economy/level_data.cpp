/*
 * Keeps the player's results for each level, counts the starts that each point took, and turns the
 * records into text and back. CountAttempt adds a start to a slot and Improve moves that count to
 * the points won, so a start has to be counted before the finish it leads to. Encode and Decode
 * share a fixed field order, which must change in both together.
 */
#include "economy/level_data.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "economy/counting.h"
#include "economy/stored_text.h"
#include "foundation/format_error.h"
#include "foundation/globals.h"
#include "foundation/utils/text.h"

namespace orb {
namespace {

using stored::kEntrySeparator;
using stored::kFieldSeparator;
using Utils::BoolText;

/// All zero unless there is exactly one number to a slot.
LevelData::Attempts DecodeAttempts(std::string_view text) {
    LevelData::Attempts attempts{};
    const auto counts = Utils::Split(text, stored::kListSeparator);
    if (counts.size() != attempts.size()) return attempts;
    std::ranges::transform(counts, attempts.begin(), [](std::string_view count) { return Utils::ParseInt(count); });
    return attempts;
}

template <class Record, class MakeFresh>
std::vector<Record> DecodeEach(std::string_view encoded, std::string_view key, MakeFresh makeFresh) {
    std::vector<Record> records;
    if (encoded.empty()) return records;
    for (const std::string_view entry : Utils::Split(encoded, kEntrySeparator)) {
        try {
            records.push_back(Record::Decode(entry));
        } catch (const FormatError& error) {
            stored::WarnOfDamage(key, error.what());
            // The size is the position of the entry in hand, as the failed Decode added nothing.
            // If the third entry is damaged, two records are present and the fresh one gets id 2.
            records.push_back(makeFresh(static_cast<int>(records.size())));
        }
    }
    return records;
}

}  // namespace

LevelData LevelData::Fresh(int index) {
    LevelData level{.id = index};
    level.attemptsPerPoint.fill(kNotCounted);
    return level;
}

void LevelData::CountAttempt() {
    if (HasAllPoints()) return;
    int& slot = attemptsPerPoint[IsFinished() ? currentPoints + 1 : 0];
    // A level with 2 points counts in slot 3, an unfinished one in slot 0. The max turns the mark
    // -1 into 0, so that a first start gives 1.
    slot = CappedSum(std::max(slot, 0), 1);
}

// IsFinished reads `record`, so a first finish has to be noticed before the record is replaced.
// Three starts and a first finish with 2 points turn 3,-1,-1,-1,-1,-1 into 0,0,3,-1,-1,-1. Two
// more starts put 2 in slot 3, and a finish with 4 points then gives 0,0,3,0,2,-1. `points` serves
// as an index, so it must be a valid slot number.
void LevelData::Improve(float seconds, int points) {
    const bool isFirst = !IsFinished();
    record = seconds;
    // A faster time without more points ends here: the record is taken and the counts go on
    // growing.
    if (!isFirst && points <= currentPoints) return;
    currentPoints = points;

    // The starts that were counted towards the next point go to the points that they won.
    int counting = isFirst ? 0 : static_cast<int>(attemptsPerPoint.size()) - 1;
    while (counting > 0 && attemptsPerPoint[counting] == kNotCounted) --counting;
    if (!isFirst && attemptsPerPoint[counting] == kNotCounted) return;
    const int starts = std::exchange(attemptsPerPoint[counting], kNotCounted);
    // Points that were jumped over took no starts of their own, so their marks become 0.
    std::replace(attemptsPerPoint.begin(), attemptsPerPoint.begin() + points, kNotCounted, 0);
    attemptsPerPoint[points] = starts;
}

std::string LevelData::ToString() const {
    return fmt::format("[LevelData] {} : {} => {} visited = {}", id + 1, record, currentPoints, BoolText(visited));
}

std::string LevelData::Encode() const {
    return fmt::format("{};{};{};{};{}", id, record, currentPoints, stored::JoinInts(attemptsPerPoint),
                       BoolText(visited));
}

LevelData LevelData::Decode(std::string_view encoded) {
    const auto fields = Utils::Split(encoded, kFieldSeparator);
    LevelData level{.id = Utils::ParseInt(fields[0])};
    if (fields.size() > 1) level.record = stored::ParseFloat(fields[1]);
    if (fields.size() > 2) level.currentPoints = Utils::ParseInt(fields[2]);
    if (fields.size() > 3) level.attemptsPerPoint = DecodeAttempts(fields[3]);
    if (fields.size() > 4) level.visited = stored::ParseBool(fields[4]);
    // `currentPoints` later picks a slot, so a value out of range must not get past this check.
    if (level.record < 0 || level.currentPoints < 0 || level.currentPoints > EconomySettings::maxPointsForLevel) {
        throw FormatError("a level record", encoded);
    }
    return level;
}

std::string LevelData::Encode(const std::vector<LevelData>& levels) {
    return stored::Join(levels, kEntrySeparator, [](const LevelData& level) { return level.Encode(); });
}

// Pads by position: with two stored records and five levels, it adds ids 2, 3 and 4. Records
// beyond the number of levels are kept.
std::vector<LevelData> LevelData::DecodeAll(std::string_view encoded) {
    auto levels = DecodeEach<LevelData>(encoded, "kLevelData_", Fresh);
    while (std::ssize(levels) < Globals::levelsCount) levels.push_back(Fresh(static_cast<int>(levels.size())));
    return levels;
}

std::string TutorialLevelData::ToString() const {
    return fmt::format("[TutorialLevelData] {} : {}", id + 1, BoolText(finished));
}

std::string TutorialLevelData::Encode() const {
    return fmt::format("{};{};{};{};{}", id, BoolText(started), BoolText(finished), BoolText(startedVideo),
                       BoolText(finishedVideo));
}

TutorialLevelData TutorialLevelData::Decode(std::string_view encoded) {
    const auto fields = Utils::Split(encoded, kFieldSeparator);
    const auto flag = [&](size_t index) { return index < fields.size() && stored::ParseBool(fields[index]); };
    return {Utils::ParseInt(fields[0]), flag(1), flag(2), flag(3), flag(4)};
}

std::string TutorialLevelData::Encode(const std::vector<TutorialLevelData>& lessons) {
    return stored::Join(lessons, kEntrySeparator, [](const TutorialLevelData& lesson) { return lesson.Encode(); });
}

// Lessons are not padded as levels are, so an empty text gives an empty list.
std::vector<TutorialLevelData> TutorialLevelData::DecodeAll(std::string_view encoded) {
    return DecodeEach<TutorialLevelData>(encoded, "kTutorialLevelData",
                                         [](int index) { return TutorialLevelData{.id = index}; });
}

}  // namespace orb
