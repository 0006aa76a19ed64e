#include "engine/platform/input.h"

#include "engine/platform/input_state.h"
#include "engine/scene/engine.h"

namespace orb {
namespace {

struct InputSystem final : System, InputState {
    CursorMode cursor = CursorMode::Visible;
    bool textInputActive = false;

    /// Events wait while the game stands still, or it would miss the release of what it saw pressed.
    void OnInput() override {
        if (!Engine::Current().IsInBackground()) Advance();
    }
};

InputSystem& State() {
    return Engine::Get<InputSystem>();
}

}  // namespace

void Input::Push(InputEvent event) {
    State().queue.push_back(std::move(event));
}

bool Input::HasPendingEvents() {
    return !State().queue.empty();
}

std::span<const TouchRecord> Input::Touches() {
    return State().touches;
}

void Input::SetMultiTouchEnabled(bool enabled) {
    State().multiTouch = enabled;
}

ButtonState Input::Mouse(MouseButton button) {
    return State().mouseButtons[static_cast<size_t>(button)];
}

Vector2 Input::MousePosition() {
    return State().mousePosition;
}

Vector2 Input::MouseMovement() {
    return State().mouseMovement;
}

float Input::MouseWheel() {
    return State().wheel;
}

void Input::SetCursorMode(CursorMode mode) {
    State().cursor = mode;
}

CursorMode Input::GetCursorMode() {
    return State().cursor;
}

PointerState Input::Pointer() {
    return State().Pointer();
}

ButtonState Input::Keyboard(Key key) {
    return State().keys[static_cast<size_t>(key)];
}

const std::string& Input::TypedText() {
    return State().text;
}

void Input::SetTextInputActive(bool active) {
    State().textInputActive = active;
}

bool Input::IsTextInputActive() {
    return State().textInputActive;
}

}  // namespace orb
