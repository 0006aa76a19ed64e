#pragma once

#include <string>
#include <variant>

#include "engine/core/math.h"

namespace orb {

enum class MouseButton { Left, Right, Middle };

/// The keys that the game and its text fields react to. Characters arrive as `TextEvent`s.
enum class Key { Escape, Space, Enter, Backspace, Delete, Tab, Home, End, Up, Down, Left, Right, Back = Escape };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// What a window, the drive tool or a test tells `Input`. Positions are screen pixels from the bottom-left corner.

struct MouseMoveEvent {
    Vector2 position;
    Vector2 movement;  ///< Given apart from the position, since a locked cursor moves without going anywhere.
};

struct MouseButtonEvent {
    MouseButton button = MouseButton::Left;
    bool down = false;
    Vector2 position;
};

struct WheelEvent {
    float notches = 0;  ///< Positive away from the user.
};

struct TouchEvent {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
};

/// A key that goes down while it is already held is the keyboard's auto-repeat.
struct KeyEvent {
    Key key = Key::Escape;
    bool down = false;
};

struct TextEvent {
    std::string text;  ///< UTF-8.
};

using InputEvent = std::variant<MouseMoveEvent, MouseButtonEvent, WheelEvent, TouchEvent, KeyEvent, TextEvent>;

}  // namespace orb
