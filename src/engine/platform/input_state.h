#pragma once

#include <array>
#include <deque>
#include <optional>
#include <vector>

#include "engine/platform/input.h"

namespace orb {

/// Turns the queue of events into one frame's state after another. `Input` is its public face.
class InputState {
public:
    std::deque<InputEvent> queue;
    bool multiTouch = true;

    std::vector<TouchRecord> touches;
    std::array<ButtonState, static_cast<size_t>(MouseButton::Middle) + 1> mouseButtons;
    std::array<ButtonState, static_cast<size_t>(Key::Right) + 1> keys;
    Vector2 mousePosition;
    Vector2 mouseMovement;
    float wheel = 0;
    std::string text;

    /// Starts a frame: takes events from the queue until one would hide the effect of an earlier one.
    void Advance();
    PointerState Pointer() const;
    bool IsAnyDown() const;
    /// Replaces the queue with events that end all that is down.
    void LetGo();

private:
    void ForgetLastFrame();
    TouchRecord* FindTouch(int fingerId);
    bool AnyMouseButtonChanged() const;

    // Each gives false when the event has to wait for the next frame.
    bool Apply(const MouseMoveEvent& event);
    bool Apply(const MouseButtonEvent& event);
    bool Apply(const WheelEvent& event);
    bool Apply(const TouchEvent& event);
    bool Apply(const KeyEvent& event);
    bool Apply(const TextEvent& event);

    /// The finger that landed on an empty screen. Those that follow it never take over the pointer.
    std::optional<int> pointerFinger_;
};

}  // namespace orb
