/*
 * One component stores the ball's steering offsets with the step in which they occurred, and the
 * other writes them back when its own count reaches that step. Both count only steps of play, and
 * the record switch lets just one of them run at a time.
 */
#include "play/recording/touch_offsets.h"

#include "play/ball/ball_behaviour.h"
#include "play/run/game.h"
#include "play/run/run_shell.h"

namespace orb {
namespace {

bool IsRecordSwitchOn() {
    return RunShell::Current() && RunShell::Current()->Flags().record;
}

Vector3& TouchOffset() {
    return Ref(BallBehaviour::GetInstance())->touchOffset;
}

}  // namespace

void Record_Ball::OnStep() {
    if (!IsRecordSwitchOn() || !Game::IsPlaying()) return;
    // Steps without an offset leave no entry, but they are still counted below, which keeps the
    // timing of the others.
    if (!NearlyEqual(TouchOffset(), kZero)) Listframe.Frame.push_back({Vector2(TouchOffset()), Listframe.framecur});
    ++Listframe.framecur;
}

void AI_TouchOffset::OnStep() {
    if (IsRecordSwitchOn() || !Game::IsPlaying()) return;
    const std::vector<Frame>& stored = Record_Ball::Instance().Listframe.Frame;
    // At most one entry is stored for a step, so the counts rise strictly and comparing the next
    // entry is enough. Entries for steps 3 and 7 are written in those steps, and in 4 to 6 the
    // offset is left alone.
    if (index_touchOffset < stored.size() && stored[index_touchOffset].frameCount == frame) {
        TouchOffset() = Vector3(stored[index_touchOffset++].touchOffset, 0);
    }
    ++frame;
}

}  // namespace orb
