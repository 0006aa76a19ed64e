/*
 * Builds up a run in memory, one entry of ball state in each step while recording is on, and pairs
 * each finger landing with its lift to make a drag. Stopping joins the folder and the file name
 * and writes the run there as XML. The two parts are set apart from each other: enabling picks the
 * name from the level and race counter, while a folder choice changes only the path.
 */
#include "play/recording/game_recorder.h"

#include <filesystem>

#include <fmt/core.h>

#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "play/ball/ball_behaviour.h"
#include "play/run/run_shell.h"

namespace orb {
namespace {

void Hide(const Ref<SceneObject>& control) {
    if (control) control->SetActive(false);
}

}  // namespace

void GameRecorder::Init() {
    isRecording = false;
    // A folder chosen earlier outlasts a disable and enable; only an empty path falls back to the
    // data folder.
    if (filePath.empty()) filePath = DataFolder::Path() + '/';
    const RunRecord player = RunShell::Current() ? RunShell::Current()->Record() : RunRecord{};
    fileName = fmt::format("RecorMap{}_{}.xml", player.level_game, player.count_race);
}

void GameRecorder::BTN(int id) {
    constexpr int kFolders = 4;
    if (id >= 1 && id <= kFolders) filePath = DataFolder::PathOf(fmt::format("recordings/{}/", id));
    for (const auto& choice : btn) Hide(choice);
}

void GameRecorder::StartRecording() {
    isRecording = true;
    run = {};
    pendingDrag.reset();
    Hide(btn_record);
}

bool GameRecorder::StopRecording() {
    // The flag is cleared before anything can fail, so a second call returns false and writes
    // nothing.
    if (!std::exchange(isRecording, false)) return false;
    // Not looked at, because a folder that could not be made shows up as a failed write below.
    std::error_code reportedByTheWrite;
    std::filesystem::create_directories(filePath, reportedByTheWrite);
    // A run that could not be saved stays until the next start.
    if (!WriteFileAtomically(filePath + fileName, run.ToXml(), Durability::Cached)) return false;

    run = {};
    Hide(btn_stop);
    if (RunShell* shell = RunShell::Current()) ++shell->Record().count_race;
    return true;
}

Vector3 GameRecorder::ConvertTouchPosToScreenRelative(const Vector3& position) {
    // The z part is divided by 1 and stays as it is. On a screen of 1000 by 2000, (250, 500, 0)
    // becomes (0.25, 0.25, 0).
    return position / Vector3(Screen::Size(), 1);
}

void GameRecorder::OnStep() {
    if (!isRecording) return;
    const BallRecord ball = Ref(BallBehaviour::GetInstance())->GetRecordData();
    // The index that this step gets when it is pushed at the end, so a drag's frame points
    // straight into `steps`.
    const int frame = static_cast<int>(run.steps.size());
    const Vector3 finger = ConvertTouchPosToScreenRelative(ball.touchPosition);

    // A new landing replaces one that is still open. A lift without a landing, as when the finger
    // was already down at the start of recording, adds no drag.
    if (ball.touch && ball.touchState == Utils::TouchState::touchBegin) {
        pendingDrag = {.frame = frame, .start = finger};
    } else if (ball.touch && ball.touchState == Utils::TouchState::touchEnd && pendingDrag) {
        // Steps between landing and lift, times the step length: from frame 10 to frame 35 at 0.02
        // s is 0.5 s.
        run.drags.push_back(
            {pendingDrag->frame, pendingDrag->start, finger, Time::Step() * (frame - pendingDrag->frame)});
        pendingDrag.reset();
    }
    run.steps.push_back({ball.position, ball.rotation, ball.velocity, ball.angularVelocity});
}

}  // namespace orb
