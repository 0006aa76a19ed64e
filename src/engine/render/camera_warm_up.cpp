#include "engine/render/camera_warm_up.h"

#include "engine/platform/window.h"
#include "engine/render/scene_camera.h"
#include "engine/scene/time.h"

namespace orb {

void CameraWarmUp::OnEnable() {
    enabledAt_ = Time::Real();
    wasCovered_ = false;
}

void CameraWarmUp::OnFrame() {
    const bool isCovered = covered();
    const bool waits = !isCovered && !wasCovered_ && Time::Real() - enabledAt_ < patience;
    if (waits) return;
    wasCovered_ |= isCovered;
    // Once done, it goes on while the cover lasts, which keeps what the camera draws into.
    if (isCovered && Window::HasContext()) {
        done_ = !camera->Prepare();
        return;
    }
    SetEnabled(false);
    onDone.Raise();
}

}  // namespace orb
