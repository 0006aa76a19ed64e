/*
 * Gets a recorded run, either at once from a file or later through the racer's callback, and feeds
 * it to a ball step by step. Both ways end in `Take`, which stores the run and marks it available.
 * `Play` starts a routine that waits for that mark and then sets `isPlaying`, after which `OnStep`
 * does the work. `OnStep` uses `run` without a null check, so whatever clears the run must clear
 * `isPlaying` with it, as `DropRun` does.
 */
#include "play/recording/game_recorder_player.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"
#include "engine/ui/text.h"
#include "foundation/format_error.h"
#include "foundation/utils/text.h"
#include "play/recording/tutorial_interface.h"
#include "play/run/game.h"

namespace orb {
namespace {

constexpr float kSetUpDelay = 0.5f;
constexpr int kHintLead = 5;  ///< Steps by which a hint comes before its drag.

/// Tells a file that is not there from one that may not be read.
void LogMissingRecord(const std::string& path) {
    // With an error code `exists` does not throw; a failed query returns false and is logged as a
    // file that does not exist.
    std::error_code error;
    if (std::filesystem::exists(path, error)) {
        return Log::Warning(
            "GameRecorderPlayer -> RefreshRecord - no record found (IsolatedStorageException) : {} "
            "cannot be read",
            path);
    }
    Log::Warning("GameRecorderPlayer -> RefreshRecord - no record found (IOException) : {} does not exist", path);
}

const char* RankSuffix(int rank) {
    return rank == 1 ? "st" : rank == 2 ? "nd" : rank == 3 ? "rd" : "th";
}

}  // namespace

void GameRecorderPlayer::OnEnable() {
    index_pos = 0;
    CallAfter(kSetUpDelay, &GameRecorderPlayer::Check_data);
}

void GameRecorderPlayer::Check_data() {
    if (!isplayer) Init();
}

void GameRecorderPlayer::Init() {
    // A race starts at about this moment too, so a run that is already asked for is left alone.
    if (!waiting.IsRunning() && !isPlaying) isAvailable = false;
    filePath = DataFolder::PathOf("GameRecording_" + Utils::RemoveAll(Game::currentLevelName, ".") + ".xml");
    if (raceball) raceball->ChooseRun();
}

void GameRecorderPlayer::DropRun() {
    // The waiting routine is not stopped here, so a `Play` that is still waiting goes on with the
    // next run that is taken.
    isAvailable = isPlaying = false;
    run.reset();
}

void GameRecorderPlayer::RefreshRecord() {
    if (isplayer) return;
    DropRun();
    if (!loadFromResources) {
        // `ParseRun` gives null for bad text, and `Take` then leaves the player without an
        // available run.
        if (const auto xml = ReadFile(filePath)) return Take(ParseRun(*xml));
        return LogMissingRecord(filePath);
    }
    if (!raceball) return Log::Warning("GameRecorderPlayer -> RefreshRecord - no record found (Exception UNKNOWN)");
    // The run comes on a later frame, when this player may be gone, so the callback holds a `Ref`
    // and tests it instead of using `this`.
    raceball->RequestRun([self = Ref(this)](std::shared_ptr<const RecordedRun> parsed) {
        if (self) self->Take(std::move(parsed));
    });
}

std::shared_ptr<RecordedRun> GameRecorderPlayer::ParseRun(std::string_view xml) {
    try {
        return std::make_shared<RecordedRun>(RecordedRun::FromXml(xml));
    } catch (const FormatError& error) {
        Log::Warning("GameRecorderPlayer -> RefreshRecord - {}", error.what());
        return nullptr;
    }
}

void GameRecorderPlayer::Take(std::shared_ptr<const RecordedRun> parsed) {
    // Ends a replay in progress before the run changes under it, since `recordFrame` counts steps
    // of the old run.
    DropRun();
    run = std::move(parsed);
    isAvailable = run != nullptr;
}

void GameRecorderPlayer::Play(bool restartLevel, bool refreshRecord) {
    if (isplayer) return;
    if (refreshRecord) RefreshRecord();
    // An earlier wait must end first, or two routines would both start the replay and the later
    // one would set it back to the first step.
    waiting.Stop();
    // A file has been read by now, or never will be.
    if (isAvailable || loadFromResources) waiting = StartRoutine(PlayWhenLoaded(restartLevel));
}

// Nothing is awaited after the loop, so no step can fall between setting `isPlaying` and resetting
// the two indices.
Routine GameRecorderPlayer::PlayWhenLoaded(bool restartLevel) {
    while (!isAvailable) co_await NextFrame{};
    if (restartLevel) Game::Respawn(true, 0);
    isPlaying = true;
    recordFrame = currentStepTouches = 0;
}

void GameRecorderPlayer::Stop() {
    waiting.Stop();
    isPlaying = false;
    if (ballBehaviour) ballBehaviour->ResumeMovement();
}

void GameRecorderPlayer::OnStep() {
    if (!isPlaying || recordFrame >= run->steps.size()) return;
    const RecordedRun::Step& step = run->steps[recordFrame];
    ballBehaviour->SetManualData(step.position, step.rotation, step.velocity, step.angularVelocity);
    HintNextDrag();

    // The replay ends in the same step that applies the last state: with 100 steps, applying index
    // 99 raises `recordFrame` to 100 and the code goes on below.
    if (++recordFrame < run->steps.size()) return;
    isPlaying = false;
    if (resumeAfterPlay) ballBehaviour->ResumeMovement();
}

void GameRecorderPlayer::HintNextDrag() {
    // Drags are recorded in the order in which they ended, and one finger's drags do not overlap,
    // so one index that moves forward is enough. At most one hint is shown in each step.
    if (currentStepTouches == run->drags.size()) return;
    const RecordedRun::Drag& drag = run->drags[currentStepTouches];
    // A drag of frame 40 is hinted when `recordFrame` reaches 35; one of frame 5 or less is hinted
    // in the very first step.
    if (drag.frame > static_cast<int>(recordFrame) + kHintLead) return;
    TutorialInterface::ShowSwipe(drag.start, drag.end, drag.duration, true);
    ++currentStepTouches;
}

Vector3 GameRecorderPlayer::SeenPosition() const {
    return raceball ? raceball->SeenPosition() : Object().Position();
}

void GameRecorderPlayer::SetRank(int rank) {
    number_racing = rank;
    img_Crown1->SetActive(rank == 1);
    img_Crown->SetActive(rank != 1);
    txt_number->text = std::to_string(rank);
    txt_stt->text = RankSuffix(rank);
}

}  // namespace orb
