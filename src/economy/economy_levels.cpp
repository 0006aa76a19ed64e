/*
 * Turns game state changes into level progress: attempts, records, points, and the arenas that
 * those points open. GameStateChanged drives it, first charging a life, then passing starts to
 * LevelStarted and finishes to LevelFinished. Newly opened arenas wait in
 * `arenasUnlockedAtLevelFinish` until AddWildcardsForArenaUnlock pays for them. The helpers that
 * dereference GetLevelData directly rely on GameStateChanged having checked the level number.
 */
#include "economy/counting.h"
#include "economy/economy.h"
#include "foundation/globals.h"
#include "play/run/game.h"

namespace orb {
namespace {

// LevelFinished reports the finish as this checkpoint, so `currentCheckPoint` tells a finished run
// from one that stopped earlier.
constexpr int kFinishCheckpoint = 99;

}  // namespace

LevelData* Economy::GetLevelData(int levelNumber) {
    if (!instance || levelNumber < 1 || levelNumber > std::ssize(instance->userLevelData)) return nullptr;
    // Level numbers start at 1, so level 1 is element 0. The pointer aims into `userLevelData` and
    // must not be kept across a reload of it.
    return &instance->userLevelData[levelNumber - 1];
}

PointTimes Economy::GetPointTimesForLevel(int levelNumber) {
    // The choice is made level by level: a level that the current settings lack falls back to the
    // built-in table, and one in neither gets no limits, which PointsForTime answers with -1.
    const bool isTuned = instance && instance->currentSettings.levelTimes.contains(levelNumber);
    const LevelTimes& table = isTuned ? instance->currentSettings.levelTimes : EconomySettings::timesForLevel;
    return table.contains(levelNumber) ? table.at(levelNumber) : PointTimes{};
}

int Economy::GetNumberOfPointsForTime(int levelNumber, float timeInSeconds) {
    return instance ? GetNumberOfPointsForTimeI(levelNumber, timeInSeconds, instance->currentSettings) : -1;
}

// Takes the settings as an argument, so that an old record can also be rated against a downloaded
// set that is not yet applied.
int Economy::GetNumberOfPointsForTimeI(int levelNumber, float timeInSeconds, const EconomyVariableSettings& settings) {
    return PointsForTime(settings.GetTimesForLevel(levelNumber), timeInSeconds);
}

int Economy::totalPoints() {
    if (!instance) return 0;
    int total = instance->bonusStartPoints;
    for (const LevelData& level : instance->userLevelData) total = CappedSum(total, level.currentPoints);
    return total;
}

bool Economy::IsArenaLocked(int arenaNumber) {
    // Reaching the limit is enough: arena 2 is locked at 14 points and open at 15. An arena
    // outside the table has the limit -1, so a total of 0 or more leaves it unlocked.
    return instance && totalPoints() < EconomySettings::GetUnlockPointsForArena(arenaNumber);
}

void Economy::RefreshHighestFinishedLevel() {
    highestFinishedLevel = 0;
    for (int number = 1; number <= Globals::levelsCount; ++number) {
        // The scan does not stop at a gap: with levels 1, 2 and 5 finished the result is 5.
        if (const LevelData* level = GetLevelData(number); level && level->IsFinished()) highestFinishedLevel = number;
    }
}

int Economy::GetHighestFinishedLevel(bool refresh) {
    if (refresh) RefreshHighestFinishedLevel();
    return highestFinishedLevel;
}

int Economy::GetWildcardsForArenaUnlock() {
    if (!instance) return 0;
    return static_cast<int>(instance->arenasUnlockedAtLevelFinish.size()) * EconomySettings::wildcardsForArenaUnlock;
}

void Economy::AddWildcardsForArenaUnlock() {
    const int owed = GetWildcardsForArenaUnlock();
    if (owed == 0) return;
    Log::Info("adding wildcards for unlocking arenas :{}", instance->arenasUnlockedAtLevelFinish.size());
    // The list is emptied after `owed` is computed and before the wildcards are added, so no arena
    // is paid for twice.
    instance->arenasUnlockedAtLevelFinish.clear();
    instance->_totalWildcardsRewarded = CappedSum(totalWildcardsRewarded(), owed);
    AddWildcards(owed);
}

void Economy::GameStateChanged() {
    using enum GameState;
    const GameState state = Game::gameState;
    const bool isStart = state == Playing && Game::gameStatePrevious == ReadyToStart;
    const bool isContinue = state == Playing && Game::gameStatePrevious == ReadyToContinue;
    // Charged before the level check below, so a normal game costs a life even when its level has
    // no stored data.
    if ((isStart || isContinue) && Game::currentGameMode == GameMode::Normal) ConsumeLife();
    if (state == LevelLoading) recordAttemptRecord.reset();

    const int levelNumber = Game::currentLevelNumber;
    if (Game::currentGameMode == GameMode::Unknown || !GetLevelData(levelNumber)) return;
    if (state == ReadyToStart) LogFirstLevelEntry(levelNumber);
    if (isStart) LevelStarted(levelNumber);

    // The previous state cannot tell a finish: the gate writes Finished before it is announced, and may repeat it.
    if (state == Playing) awaitsScore = true;
    if (state == Finished && std::exchange(awaitsScore, false)) LevelFinished(levelNumber);
}

void Economy::CheckpointReached(int checkPointNumber) {
    if (checkPointNumber == -1) {
        Log::Info("WTF!!! REACHED CHECKPOINT -1:  lastCheckPoint={} currentCheckPoint={}", lastCheckPoint,
                  currentCheckPoint);
    }
    // Finished is let through because LevelFinished reports its own checkpoint when play is
    // already over.
    if (!Game::IsPlaying() && Game::gameState != GameState::Finished) return;
    // A repeat is ignored, or it would overwrite the previous checkpoint: from 3, reaching 4 twice
    // leaves 3 as last and 4 as current.
    if (checkPointNumber != currentCheckPoint) lastCheckPoint = std::exchange(currentCheckPoint, checkPointNumber);
}

void Economy::LogFirstLevelEntry(int levelNumber) {
    GetLevelData(levelNumber)->visited = true;
}

void Economy::LevelStarted(int levelNumber) {
    lastCheckPoint = -1;
    currentCheckPoint = 0;
    IncreaseAttempts(levelNumber);
    CheckRecordAttemptStart(levelNumber);
}

void Economy::IncreaseAttempts(int levelNumber) {
    GetLevelData(levelNumber)->CountAttempt();
}

void Economy::CheckRecordAttemptStart(int levelNumber) {
    const LevelData& level = *GetLevelData(levelNumber);
    // The record to beat is held until it is beaten or a level loads, so restarts in between do
    // not count as further attempts.
    if (!level.HasAllPoints() || recordAttemptRecord) return;
    recordAttemptRecord = level.record;
    _recordAttemptsStarted = CappedSum(_recordAttemptsStarted, 1);
}

void Economy::CheckRecordAttemptFinish() {
    // Equalling the record is not enough.
    if (!recordAttemptRecord || Game::levelTime() >= *recordAttemptRecord) return;
    recordAttemptRecord.reset();
    _recordAttemptsAchieved = CappedSum(_recordAttemptsAchieved, 1);
}

void Economy::LevelFinished(int levelNumber) {
    const float seconds = Game::levelTime();
    CheckpointReached(kFinishCheckpoint);
    CheckRecordAttemptFinish();
    const int points = GetNumberOfPointsForTime(levelNumber, seconds);
    if (points == -1) return Log::Warning("Could not get points for level {}", levelNumber);

    LevelData& level = *GetLevelData(levelNumber);
    if (level.IsFinished() && seconds >= level.record) return;
    // Tested before Improve, so the lives go only to a level that had all its points before this
    // run; the run that first earns them pays none.
    if (level.IsFinished() && level.HasAllPoints()) RewardLives(livesForRecord());
    // Taken before Improve, since the arenas are found from the rise: going from 13 to 16 points
    // passes 15 and queues arena 2.
    const int oldTotal = totalPoints();
    level.Improve(seconds, points);

    for (const int arena : EconomySettings::ArenasUnlockedBetween(oldTotal, totalPoints())) {
        Log::Info("need to add wildcards for arena {}", arena);
        arenasUnlockedAtLevelFinish.push_back(arena);
    }
}

}  // namespace orb
