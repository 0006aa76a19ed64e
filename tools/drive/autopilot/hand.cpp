#include "drive/autopilot/hand.h"

#include <utility>

#include "engine/platform/screen.h"
#include "engine/scene/time.h"
#include "engine/ui/input/pointer.h"

namespace orb::drive {
namespace {

constexpr float kTopSpeed = 3;  ///< The screen's shorter side, a second: about 18 cm.
constexpr double kRegripSeconds = 0.08;
constexpr Rect kRoom{{0.04f, 0.06f}, {0.92f, 0.88f}};

}  // namespace

void Hand::Stroke(Vector2 pixels) {
    if (!isDown_) {
        if (driver_.Elapsed() - since_ >= kRegripSeconds) PutDown(Normalized(pixels));
        return;
    }
    const float farthest = kTopSpeed * std::min(Screen::Width(), Screen::Height()) * Time::UnscaledDelta();
    const Vector2 next = position_ + Vector2(MoveTowards(kZero, Vector3(pixels, 0), farthest)) / Screen::Size();
    if (!kRoom.Contains(next)) return Lift();
    driver_.MoveTo(position_ = next);
}

void Hand::Lift() {
    if (!std::exchange(isDown_, false)) return;
    driver_.Release();
    since_ = driver_.Elapsed();
}

void Hand::PutDown(Vector2 direction) {
    // As far back as leaves the most room for the stroke, but not on a control.
    for (const float back : {0.35f, 0.25f, 0.15f, 0.0f}) {
        position_ = Vector2(0.5f) - direction * back;
        if (UiInput::IsOverUi(position_ * Screen::Size()) && back > 0) continue;
        driver_.Press(position_);
        isDown_ = true;
        since_ = driver_.Elapsed();
        return;
    }
}

}  // namespace orb::drive
