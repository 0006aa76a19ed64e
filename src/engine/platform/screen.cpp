/*
 * Keeps what is known of the display in one engine system and works out the rest on each call.
 * `Viewport` cuts the surface down to the allowed shapes, and the picture's size, safe area and
 * assumed density all follow from it. A change of surface or aspect range therefore shows in the
 * next call.
 */
#include "engine/platform/screen.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/scene/engine.h"

namespace orb {
namespace {

constexpr float kPhoneWidthInches = 2.3f;

struct ScreenState final : System {
    PixelSize surface{540, 960};
    float narrowest = 0;
    float widest = INFINITY;
    ScreenInsets unsafe;
    float reservedBottom = 0;
    std::optional<float> dpi;
    bool keepAwake = false;
};

ScreenState& State() {
    return Engine::Get<ScreenState>();
}

int WholePixels(float length) {
    return std::max(1, static_cast<int>(std::lround(length)));
}

}  // namespace

Rect Screen::SafeArea() {
    const ScreenInsets& unsafe = State().unsafe;
    // Insets count from the picture's edges. At 540 x 960, with 60 unsafe at the top, 20 at the
    // bottom and 50 reserved, it spans heights 70 to 900.
    return Rect::FromCorners({unsafe.left, unsafe.bottom + State().reservedBottom},
                             Size() - Vector2(unsafe.right, unsafe.top));
}

void Screen::SetUnsafeInsets(const ScreenInsets& insets) {
    State().unsafe = insets;
}

void Screen::ReserveBottom(float pixels) {
    State().reservedBottom = pixels;
}

float Screen::Dpi() {
    return State().dpi.value_or(std::min(Width(), Height()) / kPhoneWidthInches);
}

void Screen::SetDpi(float dpi) {
    State().dpi = dpi;
}

void Screen::SetKeepAwake(bool keepAwake) {
    State().keepAwake = keepAwake;
}

bool Screen::KeepsAwake() {
    return State().keepAwake;
}

void Screen::SetAspectRange(float narrowest, float widest) {
    State().narrowest = narrowest;
    State().widest = widest;
}

PixelSize Screen::SurfaceSize() {
    return State().surface;
}

void Screen::SetSurfaceSize(PixelSize size) {
    // At least one pixel each way, as `Viewport` divides by the height.
    State().surface = {std::max(1, size.width), std::max(1, size.height)};
}

PixelRect Screen::Viewport() {
    const ScreenState& state = State();
    auto [width, height] = state.surface;
    const float aspect = static_cast<float>(width) / height;
    // With a widest shape of 0.75, a surface of 1920 x 1080 gives a picture 810 wide, starting at
    // x = 555.
    if (aspect > state.widest) width = WholePixels(height * state.widest);
    if (aspect < state.narrowest) height = WholePixels(width / state.narrowest);
    return {(state.surface.width - width) / 2, (state.surface.height - height) / 2, width, height};
}

}  // namespace orb
