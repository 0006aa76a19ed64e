/*
 * Turns a release of the right mouse button into a scripted one-finger swipe, sent out as touch
 * events over several frames.
 */
#include "play/touch/gesture_simulator.h"

#include "engine/platform/screen.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/event_manager.h"
#include "foundation/utils/touch.h"

namespace orb {

void GestureSimulator::OnFrame() {
    if (Input::Mouse(MouseButton::Right).released) TwoTouchEnd(kZero, 0);
}

void GestureSimulator::TwoTouchEnd(const Vector3& /*position*/, float /*distance*/) {
    if (!simulate.IsRunning()) simulate = StartRoutine(Swipe());
}

Routine GestureSimulator::Swipe() {
    constexpr int kPoints = 10;
    const float stride = 100 / Utils::GetScreenTouchMultiplier();
    Vector3 finger(0.7f * Screen::Width(), 0, 0);

    EventManager::FireOneTouchBegin(finger);
    // The first point lies at y 0, so ten points span nine strides: 900 in all with a multiplier
    // of 1.
    for (int point = 0; point < kPoints; ++point) {
        co_await NextFrame{};
        finger.y = point * stride;
        EventManager::FireOneTouchMove(finger);
        // The object follows the finger in fractions of the screen, so x stays at 0.7. The 1 keeps
        // z from being divided by zero.
        Object().SetPosition(finger / Vector3(Screen::Size(), 1));
    }
    co_await NextFrame{};
    EventManager::FireOneTouchEnd(finger);
}

}  // namespace orb
