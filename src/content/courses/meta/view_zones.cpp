#include "content/courses/meta/paver.h"
#include "engine/physics/collider.h"
#include "play/camera/camera_view_trigger.h"

namespace orb::maps {
namespace {

/// Room about the road in which a ball that is thrown about is still on its way.
constexpr Vector3 kRoom{1, 2, 6};  ///< To either side, below and above.
/// Left between zones that follow on from each other, so that the ball leaves the one before it enters the next.
constexpr float kGap = 0.5f;

}  // namespace

void Paver::FixView(const Vector3& near, const Vector3& far) {
    const Vector3 low = glm::min(near, far);
    const Vector3 high = glm::max(near, far);
    // The camera takes the zone's forward, or its back for a ball that comes in ahead of the middle.
    SceneObject& zone = Site("CameraViewSwitch", (low + high) / 2.0f);
    zone.Add<BoxCollider>(high - low).SetTrigger(true);
    zone.Add<CameraViewTrigger>().cameraViewType = CameraHorizontalFollowMode::fix;
}

void Paver::FixViewAhead(float length, float spread) {
    const float side = width / 2 + kRoom.x + spread;
    FixView({-side, -kRoom.y, kGap}, {side, kRoom.z, length - kGap});
}

}  // namespace orb::maps
