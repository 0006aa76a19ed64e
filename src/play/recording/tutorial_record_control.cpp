/*
 * Handles all run players as a group: starts and stops them, and ranks them by progress in each
 * frame of play. The developer controls switch the recorder on and off, replay from the file and
 * show the state of the last player in the list. `Players` removes destroyed entries first, so a
 * function that has called it may go on to use the list directly and dereference its entries.
 */
#include "play/recording/tutorial_record_control.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "play/recording/game_recorder.h"
#include "play/recording/game_recorder_player.h"
#include "play/run/game.h"

namespace orb {

const std::vector<Ref<GameRecorderPlayer>>& TutorialRecordControl::Players() {
    std::erase(gameRecorderPlayer, nullptr);
    return gameRecorderPlayer;
}

void TutorialRecordControl::PlayFromResources() {
    for (const auto& player : Players()) {
        player->loadFromResources = true;
        player->resumeAfterPlay = false;
        // Reloads the run but does not respawn, unlike `OnPlay`, which restarts the level.
        player->Play(false, true);
    }
}

void TutorialRecordControl::RefreshRecording() {
    for (const auto& player : Players()) player->RefreshRecord();
    UpdateControls();
}

void TutorialRecordControl::StopAll() {
    // Clears only the flag and does not go through `StopRecording`, so a recording that is cut off
    // here is not saved.
    if (gameRecorder) gameRecorder->isRecording = false;
    for (const auto& player : Players()) player->isPlaying = false;
}

void TutorialRecordControl::OnFrame() {
    if (Game::IsPlaying()) Sort_rank();
}

void TutorialRecordControl::Sort_rank() {
    if (Players().empty()) return;
    // Stable, so that racers who are level do not swap places from frame to frame.
    std::ranges::stable_sort(gameRecorderPlayer, std::greater{}, [](const auto& player) { return player->Process; });
    // With two racers finished, the first one still running gets place 3 and the next gets 4.
    // Finished ones are skipped without using up a number, as `Ball_complete` already counts them.
    int rank = Ball_complete;
    for (const auto& player : gameRecorderPlayer) {
        if (!player->Complete) player->SetRank(++rank);
    }
}

void TutorialRecordControl::ShowControls(bool show) {
    buttonPlay->Object().SetActive(show);
    buttonRec->Object().SetActive(show);
    textStatus->Object().SetActive(show);
}

void TutorialRecordControl::OnRec() {
    if (gameRecorder->isRecording) {
        gameRecorder->StopRecording();
        // The players reload the run a few frames after the save, and `RefreshRecording` then
        // updates the controls a second time.
        StartRoutine(RefreshSoon());
    } else {
        gameRecorder->StartRecording();
    }
    UpdateControls();
}

Routine TutorialRecordControl::RefreshSoon() {
    for (int frame = 0; frame < 3; ++frame) co_await NextFrame{};
    RefreshRecording();
}

void TutorialRecordControl::OnPlay() {
    for (const auto& player : Players()) {
        player->loadFromResources = false;
        player->resumeAfterPlay = true;
        // Works as a toggle for each player by itself: one that is playing stops, and one that is
        // idle restarts the level and loads its file again.
        player->isPlaying ? player->Stop() : player->Play(true, true);
    }
    UpdateControls();
}

void TutorialRecordControl::UpdateControls() {
    // The status text stands for the whole set of controls. If it is set, the recorder, both
    // buttons and the play image must be set too, as they are used below without a check.
    if (!textStatus || Players().empty()) return;
    const GameRecorderPlayer& player = *gameRecorderPlayer.back();
    const bool recording = gameRecorder->isRecording;
    // Recording and replay shut each other out: Play is off while recording or without a run, and
    // Rec is off during a replay.
    buttonPlay->interactable = !recording && player.isAvailable;
    buttonRec->interactable = !player.isPlaying;
    buttonPlayImage->sprite = !recording && player.isPlaying ? spriteStop : spritePlay;
    textStatus->text = recording ? "REC" : player.isPlaying ? "PLAY" : "";
    textStatus->color = Color::Hex(recording ? 0xff0000 : 0x00ff00);
}

}  // namespace orb
