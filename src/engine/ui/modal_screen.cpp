/*
 * Takes the input from the game, and on request holds its time, from enabling to disabling. Each
 * reservation and hold is paired with one release, and a shared list in order of enabling decides
 * who hears the back key.
 */
#include "engine/ui/modal_screen.h"

#include "engine/platform/input.h"
#include "engine/scene/time.h"

namespace orb {

void ModalScreen::OnEnable() {
    enabledInFrame_ = Time::FrameCount();
    running_.push_back(this);
    Input::ReserveForControls();
    if (gameTime_ == GameTime::StandsStill) Time::Hold();
}

void ModalScreen::OnFrame() {
    if (running_.back() != this) return;
    // The press that led here must not lead away again.
    if (Time::FrameCount() != enabledInFrame_ && Input::KeyboardForControls(Key::Back).pressed) onBack.Raise();
}

void ModalScreen::OnDisable() {
    // Removed by value, as screens need not close in reverse order.
    std::erase(running_, this);
    Input::Release();
    if (gameTime_ == GameTime::StandsStill) Time::Release();
}

}  // namespace orb
