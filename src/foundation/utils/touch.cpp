/*
 * Presents touch and mouse as one pointer and scales drags to the physical size of the screen.
 * State and position come from the first touch, or from the mouse when there is none. The scaling
 * relies on the reported density if it lies in a plausible range, and on fixed substitutes
 * otherwise. The touch limit is the only state kept here: a call that recalculates stores it, and
 * later calls read it.
 */
#include "foundation/utils/touch.h"

#include "engine/platform/screen.h"
#include "foundation/utils/numbers.h"

namespace orb::Utils {
namespace {

constexpr float kLowestDpi = 100;
constexpr float kHighestDpi = 1500;
constexpr float kFallbackDpi = 160;
constexpr float ipadDPI = 130;

// The phone on which steering was tuned, held in landscape.
constexpr float iPhone6DPI = 326;
constexpr float iPhone6ScreenHeight = 750;
// In inches, about 2.3.
constexpr float iPhone6ScreenSize = iPhone6ScreenHeight / iPhone6DPI;
constexpr float iPhone6ScreenTouchLimit = 150;
constexpr float iPhone6FPS = 60;

constexpr float kNoTouchLimit = 1000;
constexpr float kLeastTouchLimit = 75;
/// How much of a screen's extra height goes into tightening the limit.
constexpr float kHeightInfluence = 0.66f;

// Until the first recalculation the limit is this large value.
float screenTouchLimit = kNoTouchLimit;

float TouchLimitAt(float fps) {
    if (!isDPIAvailable()) return kNoTouchLimit;
    const float relativeHeight = Screen::Size().y / Screen::Dpi() / iPhone6ScreenSize;
    // Fewer frames mean more movement in each, so 30 fps doubles the limit. At 60 fps a screen
    // twice as high as the phone gives 150 / 1.66, about 90.
    return iPhone6FPS / fps * iPhone6ScreenTouchLimit / Lerp(1.0f, relativeHeight, kHeightInfluence);
}

}  // namespace

TouchState getTouchState(MouseButton mouseButton) {
    if (Input::TouchCount() > 0) {
        const TouchRecord& touch = Input::Touches().front();
        if (touch.phase == TouchPhase::Began) return TouchState::touchBegin;
        return touch.IsDown() ? TouchState::touchMove : TouchState::touchEnd;
    }
    const ButtonState button = Input::Mouse(mouseButton);
    // Pressed is tested first, so a press and release seen together count as a beginning.
    if (button.pressed) return TouchState::touchBegin;
    if (button.released) return TouchState::touchEnd;
    return button.held ? TouchState::touchMove : TouchState::touchNone;
}

Vector2 getTouchPositionVector2(MouseButton mouseButton) {
    if (Input::TouchCount() > 0) return Input::Touches().front().position;
    // In the frame of release the state is touchEnd, so the mouse position is still given.
    return getTouchState(mouseButton) == TouchState::touchNone ? Vector2() : Input::MousePosition();
}

Vector3 getTouchPositionVector3(MouseButton mouseButton) {
    return vector2ToVector3(getTouchPositionVector2(mouseButton));
}

int getTouchCount() {
    // The larger of the two and not the sum: a held mouse adds nothing to real touches.
    return std::max(Input::TouchCount(), Input::Mouse(MouseButton::Left).held ? 1 : 0);
}

std::optional<TouchRecord> getTouchForFingerId(int fingerId) {
    for (const TouchRecord& touch : Input::Touches()) {
        if (touch.fingerId == fingerId) return touch;
    }
    return std::nullopt;
}

bool isDPIAvailable() {
    return Screen::Dpi() > kLowestDpi && Screen::Dpi() < kHighestDpi;
}

float GetDPI() {
    const float dpi = Screen::Dpi();
    return dpi < kLowestDpi || dpi > kHighestDpi ? kFallbackDpi : dpi;
}

float GetDPIratio() {
    return GetDPI() / ipadDPI;
}

float GetScreenTouchMultiplier() {
    // At 652 dpi the factor is 0.5, so 100 pixels count as 50. Without a usable density, heights
    // in pixels are compared instead.
    return isDPIAvailable() ? iPhone6DPI / Screen::Dpi() : iPhone6ScreenHeight / Screen::Size().y;
}

float GetScreenTouchLimit(bool recalculate, float fps) {
    if (recalculate) screenTouchLimit = TouchLimitAt(fps);
    // The floor applies on the way out, so the stored limit itself may be lower.
    return std::max(screenTouchLimit, kLeastTouchLimit);
}

}  // namespace orb::Utils
