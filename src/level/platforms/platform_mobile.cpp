/*
 * Steps through timed actions: an optional delay, then moves, with a pause after each if one is
 * set. TakeStart fixes the two ends, Initialize begins the first action, and Advance starts the
 * next when the current one has run out. PositionIn plays the same timetable forward without
 * changing any state.
 */
#include "level/platforms/platform_mobile.h"

#include "engine/physics/rigid_body.h"

namespace orb {

void PlatformMobile::TakeStart() {
    rigidbody = Object().Require<RigidBody>();
    currentPosition = initialPosition = Object().Position();
    startPosition = initialPosition + startPositionOffset;
    finishPosition = initialPosition + finishPositionOffset;
}

void PlatformMobile::Restore() {
    Object().SetPosition(initialPosition);
    currentPosition = initialPosition;
    for (size_t i = 0; i < dependencies.size(); ++i) {
        if (dependencies[i]) dependencies[i]->Object().SetPosition(initialPosition + dependenciesOffsets.at(i));
    }
    actionCurrent = ActionType::none;
}

void PlatformMobile::Initialize() {
    // The action stays none, which Advance and PositionIn take as standing still, and SetOff never
    // divides by a speed of zero.
    if (speed <= 0) return;
    delay > 0 ? Begin(ActionType::delay, delay) : SetOff();
}

void PlatformMobile::Advance(float step) {
    if (actionCurrent == ActionType::none) return;
    const bool isOver = IsDue(SinceInitialized() - actionCurrentStartTime, actionCurrentDuration);
    const bool isMoving = actionCurrent == ActionType::move;
    if (isMoving) {
        // The last step lands exactly on the target, so EndAfter can tell which end this is.
        currentPosition = isOver ? targetPosition : MoveTowards(currentPosition, targetPosition, speed * step);
        MoveBodies();
    }
    if (isOver) isMoving&& pause > 0 ? Begin(ActionType::pause, pause) : SetOff();
}

void PlatformMobile::Begin(ActionType action, float duration) {
    actionCurrent = action;
    actionCurrentStartTime = SinceInitialized();
    actionCurrentDuration = duration;
}

void PlatformMobile::SetOff() {
    targetPosition = EndAfter(currentPosition);
    Begin(ActionType::move, distance(currentPosition, targetPosition) / speed);
}

const Vector3& PlatformMobile::EndAfter(const Vector3& position) const {
    return NearlyEqual(position, startPosition) ? finishPosition : startPosition;
}

void PlatformMobile::MoveBodies() const {
    rigidbody->MovePosition(currentPosition);
    for (size_t i = 0; i < dependencies.size(); ++i) {
        // The two lists run in parallel: a live body without an offset at its index makes `at`
        // throw.
        if (dependencies[i]) dependencies[i]->MovePosition(currentPosition + dependenciesOffsets.at(i));
    }
}

Vector3 PlatformMobile::PositionIn(float seconds) const {
    // With equal ends and no pause, a trip would use up no time and the loop below would never
    // finish.
    if (actionCurrent == ActionType::none || NearlyEqual(startPosition, finishPosition)) return currentPosition;
    const bool isMoving = actionCurrent == ActionType::move;
    Vector3 position = currentPosition;
    Vector3 target = isMoving ? targetPosition : EndAfter(position);
    // Say the ends are at 0 and 4, speed and pause are 1, and it rests at 0 with 0.5 s left. Asked
    // for 7 s, it has 6.5 s: the trip and pause take 5, and the other 1.5 bring it back to 2.5.
    for (float left = isMoving ? seconds : seconds - TimeLeft(); left > 0; target = EndAfter(target)) {
        const float trip = distance(position, target) / speed;
        position = MoveTowards(position, target, speed * left);
        left -= trip + pause;
    }
    return position;
}

}  // namespace orb
