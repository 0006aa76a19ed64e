/*
 * Plays queued events into per-frame state, holding back whichever would blur what the frame
 * already shows. `Advance` first clears the last frame's changes and then feeds the queue to the
 * `Apply` overloads until one refuses. The refused event stays in front with everything behind it,
 * so order is kept, and after the next clearing it is accepted. A press and release queued
 * together thus fill two frames.
 */
#include "engine/platform/input_state.h"

#include <algorithm>

namespace orb {
namespace {

bool Changed(const ButtonState& button) {
    return button.pressed || button.released;
}

bool Struck(const ButtonState& key) {
    return key.pressed || key.repeated;
}

void Set(ButtonState& button, bool down) {
    // Both changes are judged against the old `held`, so that has to be overwritten last.
    button.pressed = down && !button.held;
    button.released = !down && button.held;
    button.held = down;
}

}  // namespace

void InputState::Advance() {
    ForgetLastFrame();
    const auto apply = [this](const auto& event) { return Apply(event); };
    while (!queue.empty() && std::visit(apply, queue.front())) queue.pop_front();
}

PointerState InputState::Pointer() const {
    // An empty `pointerFinger_` equals no id, so the search then falls through to the mouse.
    const auto touch = std::ranges::find(touches, pointerFinger_, &TouchRecord::fingerId);
    if (touch == touches.end()) return {mouseButtons[static_cast<size_t>(MouseButton::Left)], mousePosition};
    const ButtonState button{
        .held = touch->IsDown(), .pressed = touch->phase == TouchPhase::Began, .released = !touch->IsDown()};
    return {button, touch->position, touch->phase == TouchPhase::Canceled};
}

bool InputState::IsAnyDown() const {
    return std::ranges::any_of(touches, &TouchRecord::IsDown) ||
           std::ranges::any_of(mouseButtons, &ButtonState::held) || std::ranges::any_of(keys, &ButtonState::held);
}

void InputState::LetGo() {
    queue.clear();
    for (const TouchRecord& touch : touches) {
        // Canceled rather than ended, so that `Pointer` reports a release that is no click.
        if (touch.IsDown()) queue.push_back(TouchEvent{touch.fingerId, TouchPhase::Canceled, touch.position});
    }
    for (size_t i = 0; i < mouseButtons.size(); ++i) {
        if (mouseButtons[i].held) queue.push_back(MouseButtonEvent{static_cast<MouseButton>(i), false, mousePosition});
    }
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].held) queue.push_back(KeyEvent{static_cast<Key>(i), false});
    }
}

void InputState::ForgetLastFrame() {
    std::erase_if(touches, [](const TouchRecord& touch) { return !touch.IsDown(); });
    for (TouchRecord& touch : touches) touch = {touch.fingerId, TouchPhase::Stationary, touch.position};
    // Without this, a later finger that reuses the id could land beside others and take over the
    // pointer.
    if (pointerFinger_ && !FindTouch(*pointerFinger_)) pointerFinger_.reset();
    for (ButtonState& button : mouseButtons) button = {.held = button.held};
    for (ButtonState& key : keys) key = {.held = key.held};
    mouseMovement = {};
    wheel = 0;
    text.clear();
}

TouchRecord* InputState::FindTouch(int fingerId) {
    const auto touch = std::ranges::find(touches, fingerId, &TouchRecord::fingerId);
    return touch == touches.end() ? nullptr : &*touch;
}

bool InputState::AnyMouseButtonChanged() const {
    return std::ranges::any_of(mouseButtons, Changed);
}

bool InputState::Apply(const MouseMoveEvent& event) {
    // Movement after a click waits, so that the position stays where the button changed.
    if (AnyMouseButtonChanged()) return false;
    mousePosition = event.position;
    mouseMovement += event.movement;
    return true;
}

bool InputState::Apply(const MouseButtonEvent& event) {
    if (AnyMouseButtonChanged()) return false;
    mousePosition = event.position;
    Set(mouseButtons[static_cast<size_t>(event.button)], event.down);
    return true;
}

bool InputState::Apply(const WheelEvent& event) {
    wheel += event.notches;
    return true;
}

bool InputState::Apply(const TouchEvent& event) {
    TouchRecord* touch = FindTouch(event.fingerId);
    if (touch && (touch->phase == TouchPhase::Began || !touch->IsDown())) return false;
    if (touch) {
        touch->phase = event.phase == TouchPhase::Began ? TouchPhase::Moved : event.phase;
        // Adds up over the frame: going from x 10 to 15 and back to 12 gives 5 - 3 = 2.
        touch->deltaPosition += event.position - touch->position;
        touch->position = event.position;
    } else if (event.phase == TouchPhase::Began) {
        // A lifted finger stays listed until the next frame, so a new one waits for it to go. If
        // finger 1 lifts and finger 2 lands, 2 then finds an empty list and becomes the pointer.
        if (!std::ranges::all_of(touches, &TouchRecord::IsDown)) return false;
        if (touches.empty()) pointerFinger_ = event.fingerId;
        if (touches.empty() || multiTouch) touches.push_back({event.fingerId, event.phase, event.position});
    }
    return true;
}

bool InputState::Apply(const KeyEvent& event) {
    ButtonState& key = keys[static_cast<size_t>(event.key)];
    if (Changed(key) || key.repeated || (event.down && !text.empty())) return false;
    // Taken before `Set`, which makes `held` true and would turn a first press into a repeat.
    key.repeated = event.down && key.held;
    Set(key, event.down);
    return true;
}

bool InputState::Apply(const TextEvent& event) {
    // Key releases do not count here, so text can follow one within the same frame.
    if (std::ranges::any_of(keys, Struck)) return false;
    text += event.text;
    return true;
}

}  // namespace orb
