#include "engine/ui/modal_screen.h"

#include "engine/platform/input.h"
#include "engine/scene/time.h"

namespace orb {

void ModalScreen::OnEnable() {
    enabledInFrame_ = Time::FrameCount();
    Input::ReserveForControls();
    if (gameTime_ == GameTime::StandsStill) Time::Hold();
}

void ModalScreen::OnFrame() {
    // The press that led here must not lead away again.
    if (Time::FrameCount() != enabledInFrame_ && Input::KeyboardForControls(Key::Back).pressed) onBack.Raise();
}

void ModalScreen::OnDisable() {
    Input::Release();
    if (gameTime_ == GameTime::StandsStill) Time::Release();
}

}  // namespace orb
