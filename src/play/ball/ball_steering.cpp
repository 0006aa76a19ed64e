/*
 * Turns a finger's drag into pushes on the ball. The touch handlers feed the drag and note the
 * touch; Steer takes the movement gathered since its last call, so moves between two calls add up
 * to one push. The drag's capped length sets the strength, the camera's view the direction, and
 * the ball's footing the mix of force and spin.
 */
#include "engine/physics/rigid_body.h"
#include "engine/platform/screen.h"
#include "engine/render/scene_camera.h"
#include "play/ball/ball_behaviour.h"
#include "play/camera/orbit_camera.h"
#include "play/config_params.h"
#include "play/run/arena_link.h"

namespace orb {
namespace {

constexpr float kCreepingSpeed = 0.2f;
constexpr float kNudgePixels = 4;
constexpr float kLevelPitch = 20;  ///< The camera's pitch over level ground.

}  // namespace

void BallBehaviour::OneTouchBegin(Vector3 touchPosition) {
    if (ArenaLink::touchCatched || !processTouch || autoBraking) return;
    ClearLines();
    drag.Begin(touchPosition);
    if (initState) FireBallFirstMove();
    initState = false;
    RecordTouch(touchPosition, Utils::TouchState::touchBegin);
}

void BallBehaviour::OneTouchMove(Vector3 touchPosition) {
    // A caught touch drops the whole drag, and later moves do nothing until a new touch begins;
    // with processTouch off, the drag ends as for a lifted finger.
    if (ArenaLink::touchCatched) return drag.Drop();
    if (!processTouch) return OneTouchEnd(touchPosition);
    if (drag.HasBegun()) drag.MoveTo(touchPosition);
}

void BallBehaviour::OneTouchEnd(Vector3 touchPosition) {
    if (!drag.HasBegun()) return;
    // A finger that moved on through a pause must not strike the ball when it ends.
    Time::Scale() > 0 ? drag.End(touchPosition) : drag.Drop();
    RecordTouch(touchPosition, Utils::TouchState::touchEnd);
}

void BallBehaviour::RecordTouch(const Vector3& position, Utils::TouchState state) {
    record.touch = true;
    record.touchPosition = position;
    record.touchState = state;
}

void BallBehaviour::Steer() {
    touchOffset = drag.TakeMovement() * screenTouchMultiplier;
    if (touchOffset == kZero) return;

    const float strength = std::min(length(touchOffset), screenTouchLimit) * ConfigParams::touchSensitivity;
    const Vector3 push = Normalized(Horizontal(getDirectionForTouchOffset(touchOffset))) * strength;
    const auto pushAndSpin = [&](float forcePower, float torquePower) {
        rigidbody->AddForce(push * forcePower);
        // The axis is level and square to the push, so the spin rolls the ball the same way.
        rigidbody->AddTorque(cross(kUp, push * torquePower));
    };

    if (isGrounded && isOnSlippery) {
        pushAndSpin(ConfigParams::forcePowerSlippery, ConfigParams::torquePowerSlippery);
    } else if (isGrounded) {
        rigidbody->AddForce(GroundForce(push));
    } else if (isAirborne) {
        pushAndSpin(ConfigParams::forcePowerAir, ConfigParams::torquePowerAir);
    }
}

Vector3 BallBehaviour::GroundForce(const Vector3& push) const {
    Vector3 force = push * ConfigParams::forcePower;
    const float speed = length(velocity);
    // Only speeding up fades with speed; turning and braking keep their strength.
    if (dot(force, velocity) > 0) force -= Project(force, velocity) * (1 - ForwardShare(speed));

    // The offset is already scaled, so the pixel limit is too. A ball at rest gets 0.02 of the
    // force, one at 0.1 gets 0.12.
    const bool isNudge = speed < kCreepingSpeed && length(touchOffset) < kNudgePixels * screenTouchMultiplier;
    return isNudge ? force * (speed + 0.02f) : force;
}

float BallBehaviour::ForwardShare(float speed) {
    // The share would reach 0 near a speed of 23.2, so kTopSpeed must stay below that. At 7.5 it
    // is 1 - 0.546 / 40, about 0.986.
    return 1 - std::tan(std::min(speed, kTopSpeed) / 15) / 40;
}

Vector3 BallBehaviour::getDirectionForTouchOffset(const Vector3& offset) const {
    // The drag is laid onto a far plane that is tilted as the ground under the ball seems to be.
    const SceneCamera& camera = *orbitCamera->camera;
    const Vector2 center(Screen::Width() / 2, Screen::Height() / 2);
    const Ray centerRay = camera.ScreenPointToRay(center);
    const Ray fingerRay = camera.ScreenPointToRay(center + Vector2(offset));
    // At a pitch of 20 the plane is level; at 5 it tilts by -15 and rises ahead.
    const Quaternion tilt =
        Euler(orbitCamera->currentAngleVertical - kLevelPitch, orbitCamera->currentAngleHorizontal, 0);
    const Plane ground{tilt * kUp, centerRay.PointAt(camera.farClip)};

    const float along = ground.Intersect(fingerRay).value_or(0);
    // A plane met behind the eye gives a negative distance, and the sign turns the difference
    // round.
    const Vector3 direction = (fingerRay.PointAt(along) - ground.point) * Sign(along);

    const float speed = length(rigidbody->Velocity());
    if (speed >= kCreepingSpeed) return direction;
    return Lerp(Horizontal(orbitCamera->Object().Forward()), direction, speed + 0.6f);
}

}  // namespace orb
