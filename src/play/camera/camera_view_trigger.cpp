#include "play/camera/camera_view_trigger.h"

#include "play/course/level_controller.h"

namespace orb {

void CameraViewTrigger::OnCreate() {
    LevelController::LevelReadyEvent.SubscribeOwn(this, [this] { Object().isStatic = true; });
}

}  // namespace orb
