/*
 * Starts elements when their own level is ready and sends active ones back on a world reset. A
 * stepped element sets itself up in its first active step, and a reset makes the next step do so
 * again.
 */
#include "level/elements/level_element.h"

#include "engine/scene/time.h"
#include "foundation/events/event_manager.h"
#include "play/course/level_controller.h"

namespace orb {

void LevelElement::OnCreate() {
    LevelController::LevelReadyEvent.Subscribe(this, &LevelElement::OnLevelReady);
    EventManager::WorldResetEvent.Subscribe(this, &LevelElement::OnWorldReset);
}

void LevelElement::Activate() {
    if (!std::exchange(isActive, true)) TakeStart();
}

void LevelElement::OnLevelReady(SceneObject& levelTransform) {
    if (&Object().Root() == &levelTransform) Activate();
}

void LevelElement::OnWorldReset() {
    if (isActive) ReturnToStart();
}

bool ElementClock::Tick() {
    constexpr float kShortestStep = 0.001f;
    if (Time::Step() < kShortestStep) return false;
    myTime = myTime == kNotStarted ? 0 : myTime + Time::Step();
    return true;
}

void SteppedElement::OnStep() {
    // The clock ticks before the activity test, so it also runs while the element waits; hence
    // startTime below.
    if (!clock.Tick() || !IsActive()) return;
    if (std::exchange(init, false)) {
        startTime = clock.Now();
        Initialize();
    }
    Advance(Time::Step());
}

void SteppedElement::ReturnToStart() {
    if (!std::exchange(init, true)) Restore();
}

bool IsDue(double elapsed, double duration) {
    // With steps of 0.02 a wait of 1 ends at about 0.99, so rounding costs no extra step.
    return elapsed - duration >= -Time::Step() / 2;
}

}  // namespace orb
