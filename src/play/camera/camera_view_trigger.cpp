/*
 * Tells listeners, OrbitCamera among them, when the ball enters or leaves this box, and passes the
 * box's own object along so that they know which zone it was.
 */
#include "play/camera/camera_view_trigger.h"

#include "play/ball/ball_behaviour.h"
#include "play/course/level_controller.h"

namespace orb {

void CameraViewTrigger::OnCreate() {
    LevelController::LevelReadyEvent.SubscribeOwn(this, [this] { Object().isStatic = true; });
}

void CameraViewTrigger::OnTriggerEnter(Collider& other) {
    if (BallBehaviour::IsBall(other)) CameraViewTriggerEnter(cameraViewType, Object());
}

void CameraViewTrigger::OnTriggerExit(Collider& other) {
    if (BallBehaviour::IsBall(other)) CameraViewTriggerExit(cameraViewType, Object());
}

}  // namespace orb
