/*
 * Samples the first finger into a short history and turns the fingers or mouse buttons of each
 * frame into one-touch and two-touch events. A frame first stores a sample, then compares the
 * number of fingers with the gesture under way; when the count has changed, the old gesture may
 * have to be ended before the new one is translated. The tap flag is settled last, because it is
 * judged on the newest sample.
 */
#include "play/touch/touch_handler.h"

#include "engine/core/log.h"
#include "engine/scene/time.h"
#include "foundation/events/event_manager.h"
#include "play/named_instance.h"

namespace orb {
namespace {

using Utils::TouchState;

constexpr size_t kHistoryLength = 21;

bool IsOneFingerDown() {
    return Input::TouchCount() == 1 || Input::Mouse(MouseButton::Left).held;
}

}  // namespace

TouchHandler* TouchHandler::GetInstance() {
    auto* instance = NamedInstance<TouchHandler>("MainManager");
    if (!instance) Log::Warning("WTF : no instance found for TouchHandler");
    return instance;
}

float TouchHandler::GetIdleTime() {
    return static_cast<float>(Time::Real() - idleSince);
}

void TouchHandler::OnFirstFrame() {
    idleSince = Time::Real();
    Input::SetMultiTouchEnabled(false);
    // Scaled in place: with a ratio of 2 the default of 10 becomes 20, and a second run would
    // scale it again.
    tapMagnitudeLimit *= Utils::GetDPIratio();
}

void TouchHandler::OnFrame() {
    Sample();

    const auto touches = Input::Touches();
    const int fingers = static_cast<int>(touches.size());
    if (fingers > 0) idleSince = Time::Real();
    // A single finger that lifts has ended its gesture by itself.
    if (fingers != handeledTouches && (fingers > 0 || handeledTouches == 2)) EndGesture();
    if (fingers == 0) TranslateMouse();
    if (fingers == 1) TranslateOneFinger(touches[0]);
    if (fingers == 2) TranslateTwoFingers(touches[0], touches[1]);
    // Three or more fingers count as no gesture. Going from 2 to 3 ends the two-finger gesture,
    // and going back to 2 begins a new one.
    handeledTouches = fingers <= 2 ? fingers : 0;

    // The flag can only fall here; the next begin in Sample raises it again. Sample also stores an
    // entry in that same call, so IsStillATap finds a last one to read.
    shortTapPossible = shortTapPossible && IsStillATap();
}

void TouchHandler::Sample() {
    const TouchState phase = Utils::getTouchState();
    if (phase == TouchState::touchNone) return;

    // Starting from a copy of the last sample carries the start point and start time through the
    // whole touch, and the last seen point into its end.
    TouchDetails sample = lastTouches.empty() ? TouchDetails{} : lastTouches.back();
    sample.phase = phase;
    sample.time = static_cast<float>(Time::Now());
    // Where a finger is said to lift cannot be trusted; it keeps the last place at which it was seen.
    if (phase != TouchState::touchEnd || lastTouches.empty()) sample.point = Utils::getTouchPositionVector2();
    if (phase == TouchState::touchBegin) {
        sample.startPoint = sample.point;
        sample.startTime = sample.time;
        shortTapPossible = IsOneFingerDown();
    }
    isScreenTouched = phase != TouchState::touchEnd;

    // Making room first keeps the history at 21 samples or fewer.
    if (lastTouches.size() == kHistoryLength) lastTouches.pop_front();
    lastTouches.push_back(sample);
}

void TouchHandler::TranslateMouse() {
    const Vector3 position(Input::MousePosition(), 0);
    // Pressed wins over held and held over released, so a button fires at most one event in a
    // frame. An untouched button returns before the idle clock is reset.
    const auto translate = [](MouseButton button, auto begin, auto move, auto end, auto... arguments) {
        const ButtonState state = Input::Mouse(button);
        if (!state.pressed && !state.held && !state.released) return;
        idleSince = Time::Real();
        (state.pressed ? begin : state.held ? move : end)(arguments...);
    };
    translate(MouseButton::Left, EventManager::FireOneTouchBegin, EventManager::FireOneTouchMove,
              EventManager::FireOneTouchEnd, position);
    translate(MouseButton::Right, EventManager::FireTwoTouchBegin, EventManager::FireTwoTouchMove,
              EventManager::FireTwoTouchEnd, position, 0.0f);
}

void TouchHandler::TranslateOneFinger(const TouchRecord& touch) {
    // Stored even when the phase fires no event, because EndGesture reports from here once the
    // number of fingers changes.
    previousTouchPosition = Vector3(touch.position, 0);
    previousTouchDistance = 0;
    if (touch.phase == TouchPhase::Began) EventManager::FireOneTouchBegin(previousTouchPosition);
    if (touch.phase == TouchPhase::Moved) EventManager::FireOneTouchMove(previousTouchPosition);
    if (!touch.IsDown()) EventManager::FireOneTouchEnd(previousTouchPosition);
}

void TouchHandler::TranslateTwoFingers(const TouchRecord& first, const TouchRecord& second) {
    // Fingers at (0, 0) and (6, 8) give the centre (3, 4) and the distance 10.
    previousTouchPosition = Vector3((first.position + second.position) / 2.0f, 0);
    previousTouchDistance = distance(first.position, second.position);
    // OnFrame updates handeledTouches only after translating, so this is still the count of the
    // frame before: 2 means that the gesture goes on.
    const auto fire = handeledTouches == 2 ? EventManager::FireTwoTouchMove : EventManager::FireTwoTouchBegin;
    fire(previousTouchPosition, previousTouchDistance);
}

void TouchHandler::EndGesture() {
    if (handeledTouches == 1) EventManager::FireOneTouchEnd(previousTouchPosition);
    if (handeledTouches == 2) EventManager::FireTwoTouchEnd(previousTouchPosition, previousTouchDistance);
}

bool TouchHandler::IsStillATap() const {
    // Needs a sample in the history. With the default limit of 0.4 s, a touch that began at 10.0 s
    // can still be a tap at 10.3 s but not at 10.5 s.
    const TouchDetails& lastTouch = lastTouches.back();
    return IsOneFingerDown() && lastTouch.time - lastTouch.startTime < tapTimeLimit &&
           distance(lastTouch.startPoint, lastTouch.point) <= tapMagnitudeLimit;
}

}  // namespace orb
