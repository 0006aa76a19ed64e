/*
 * Answers for the player's input from one `InputSystem`, which is itself the true `InputState` and
 * may carry a second one as a veil. `Push` fills only the true queue, and `OnInput` turns it into
 * a frame's state. `Seen` picks the veil while there is one, so calls that read through `State`
 * instead go on following the player.
 */
#include "engine/platform/input.h"

#include "engine/platform/input_state.h"
#include "engine/scene/engine.h"

namespace orb {
namespace {

struct InputSystem final : System, InputState {
    CursorMode cursor = CursorMode::Visible;
    bool textInputActive = false;
    int reservations = 0;
    /// What the game sees in place of the truth, while input is reserved for controls.
    std::optional<InputState> veil;

    /// Events wait while the game stands still, or it would miss the release of what it saw pressed.
    void OnInput() override {
        if (Engine::Current().IsInBackground()) return;
        // The veil outlasts the last reservation until nothing is down on either side. Otherwise a
        // button still held from a control would reach the game as held without a press.
        if (veil && reservations == 0 && !IsAnyDown() && !veil->IsAnyDown()) veil.reset();
        Advance();
        if (veil) veil->Advance();
    }
};

InputSystem& State() {
    return Engine::Get<InputSystem>();
}

const InputState& Seen() {
    return State().veil ? *State().veil : State();
}

}  // namespace

void Input::Push(InputEvent event) {
    State().queue.push_back(std::move(event));
}

bool Input::HasPendingEvents() {
    return !State().queue.empty();
}

std::span<const TouchRecord> Input::Touches() {
    return Seen().touches;
}

void Input::SetMultiTouchEnabled(bool enabled) {
    State().multiTouch = enabled;
}

ButtonState Input::Mouse(MouseButton button) {
    return Seen().mouseButtons[static_cast<size_t>(button)];
}

Vector2 Input::MousePosition() {
    return State().mousePosition;
}

Vector2 Input::MouseMovement() {
    return Seen().mouseMovement;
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
    return Seen().Pointer();
}

void Input::ReserveForControls() {
    InputSystem& state = State();
    ++state.reservations;
    // A copy of the present state, so that this frame's answers stay as they were; the releases
    // from `LetGo` show from the next `OnInput` on. A veil that is still up is kept.
    if (!state.veil) state.veil.emplace(static_cast<const InputState&>(state)).LetGo();
}

// Must pair with one `ReserveForControls`. The veil itself is dropped in `OnInput`.
void Input::Release() {
    --State().reservations;
}

PointerState Input::PointerForControls() {
    return State().Pointer();
}

ButtonState Input::KeyboardForControls(Key key) {
    return State().keys[static_cast<size_t>(key)];
}

ButtonState Input::Keyboard(Key key) {
    return Seen().keys[static_cast<size_t>(key)];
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
