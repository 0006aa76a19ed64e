#pragma once

#include <span>
#include <string>

#include "engine/platform/input_event.h"

namespace orb {

/// A key, a mouse button or the pointer during one frame.
struct ButtonState {
    bool held = false;      ///< True from the frame of the press up to, but not in, the frame of the release.
    bool pressed = false;   ///< Went down this frame.
    bool released = false;  ///< Came up this frame.
    bool repeated = false;  ///< Keys only: the keyboard's auto-repeat fired this frame.
};

/// A finger during one frame. It is listed from the frame it lands through the frame it lifts.
struct TouchRecord {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 deltaPosition;  ///< Since the previous frame.

    bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

/// The one thing that presses controls: the first finger down, or else the mouse with its left button.
struct PointerState : ButtonState {
    Vector2 position;
    bool canceled = false;  ///< Released by the system and not by the player: it must not count as a click.
};

enum class CursorMode { Visible, Hidden, Locked };

/// What the player is doing. The answers hold still for the whole frame. Positions are screen pixels from
/// the bottom-left corner, and lie outside the screen when the pointer does.
class Input {
public:
    /// Queues an event for the start of the next frame. Nothing is lost when frames are slow: of a press
    /// and its release, or a press and the movement after it, the second waits for the frame after.
    static void Push(InputEvent event);
    static bool HasPendingEvents();

    /// The fingers in the order they landed.
    static std::span<const TouchRecord> Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }
    /// While off, a finger that lands beside another is ignored until it lifts. On at first.
    static void SetMultiTouchEnabled(bool enabled);

    static ButtonState Mouse(MouseButton button);
    static Vector2 MousePosition();
    /// Pixels moved during this frame.
    static Vector2 MouseMovement();
    /// Notches turned during this frame, positive away from the user.
    static float MouseWheel();
    /// A locked cursor is hidden and kept in the window; only `MouseMovement` follows it.
    static void SetCursorMode(CursorMode mode);
    static CursorMode GetCursorMode();

    static PointerState Pointer();

    /// Until each reservation is released and all is let go, the game finds fingers, buttons and keys idle. What was
    /// down when it began comes up. Only the two calls for controls go on following the player.
    static void ReserveForControls();
    static void Release();
    static PointerState PointerForControls();
    static ButtonState KeyboardForControls(Key key);

    static ButtonState Keyboard(Key key);
    /// The characters typed during this frame, as UTF-8. A frame holds either text or a key press, so that
    /// typing and Backspace keep their order.
    static const std::string& TypedText();
    /// A text field switches this on while it has the focus; the window sends no text otherwise.
    static void SetTextInputActive(bool active);
    static bool IsTextInputActive();
};

}  // namespace orb
