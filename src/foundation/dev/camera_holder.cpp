/*
 * Keeps two angles and a distance, and works out the object's place from them. The wheel changes
 * the distance, and dragging changes the angles. The object is placed again only after one of
 * these, so it does not follow a Holder that merely moves.
 */
#include "foundation/dev/camera_holder.h"

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene_object.h"

namespace orb {
namespace {

constexpr float kNearest = 2;
constexpr float kZoomPerNotch = 2;
constexpr float kTurnPerPixel = 0.002f;

/// The top-left corner is left to a test scene's own controls.
bool IsOverControls(Vector2 pointer) {
    constexpr Vector2 kCorner{380, 250};
    constexpr float kCornerDpi = 200;
    // At 400 dpi the corner doubles to 760 by 500; at 200 or less it stays 380 by 250.
    const Vector2 corner = kCorner * std::max(Screen::Dpi() / kCornerDpi, 1.0f);
    return pointer.x < corner.x && Screen::Size().y - pointer.y < corner.y;
}

}  // namespace

void CameraHolder::OnFirstFrame() {
    const Vector3 angles = EulerAngles(Object().Rotation());
    x = angles.y;
    // A pitch of 350 becomes -10, which can be compared with the limits.
    y = DeltaAngle(0, angles.x);
}

void CameraHolder::OnAfterFrame() {
    currDistance = std::max(currDistance, kNearest) - Input::MouseWheel() * kZoomPerNotch;
    if (!Input::Mouse(MouseButton::Left).held && !Input::Mouse(MouseButton::Right).held) {
        Input::SetCursorMode(CursorMode::Visible);
    } else if (!IsOverControls(Input::MousePosition())) {
        Turn();
    }
    // The previous distance starts at 0, so the default of 5 places the object without any input.
    if (currDistance != prevDistance) Place();
}

void CameraHolder::Turn() {
    Input::SetCursorMode(CursorMode::Locked);
    // With an xRotate of 250, 100 pixels sideways make 0.2 and so turn it by 50 degrees.
    const Vector2 turn = Input::MouseMovement() * kTurnPerPixel;
    x += turn.x * xRotate;
    y = std::clamp(y - turn.y * yRotate, yMinLimit, yMaxLimit);
    Place();
}

void CameraHolder::Place() {
    const Quaternion rotation = Euler(y, x, 0);
    Object().SetRotation(rotation).SetPosition(Holder->Position() - rotation * kForward * currDistance);
    prevDistance = currDistance;
}

}  // namespace orb
