/*
 * Works out how deep a button looks from the depth and time of its last change, so it needs no
 * update in each frame.
 */
#include "engine/ui/button.h"

#include "engine/scene/time.h"

namespace orb {
namespace {

constexpr float kSinkSeconds = 0.06f;
constexpr float kSpringSeconds = 0.25f;
/// Even the briefest tap is seen.
constexpr float kLeastDepth = 0.5f;

}  // namespace

float Button::PressDepth() const {
    if (depthAtChange_ == 0) return 0;
    const auto elapsed = static_cast<float>(Time::Real() - changeTime_);
    if (isPressed_) return Lerp(depthAtChange_, 1.0f, Clamp01(elapsed / kSinkSeconds));
    const float t = Clamp01(elapsed / kSpringSeconds);
    // From depth 1 it crosses 0 at t = 1/3 and is at -1/3 at t = 2/3.
    return depthAtChange_ * (1 - t) * std::cos(t * 1.5f * kPi);
}

void Button::OnDisable() {
    isPressed_ = false;
    depthAtChange_ = 0;
}

void Button::SetPressed(bool pressed) {
    if (pressed == isPressed_) return;
    // Must come before the next two lines, as PressDepth reads both fields.
    depthAtChange_ = std::max(PressDepth(), kLeastDepth);
    changeTime_ = Time::Real();
    isPressed_ = pressed;
}

}  // namespace orb
