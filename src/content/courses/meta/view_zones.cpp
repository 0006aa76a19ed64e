#include "content/courses/meta/paver.h"
#include "content/courses/view_zone.h"
#include "engine/physics/collider.h"
#include "play/camera/camera_view_trigger.h"

namespace orb::maps {

void Paver::FixView(std::initializer_list<Vector3> places, const Vector3& way) {
    const ViewZone view = FixedViewOver(places, way);
    SceneObject& zone = Site("CameraViewSwitch", view.middle).SetLocalRotation(Heading() * view.facing);
    zone.Add<BoxCollider>(view.size).SetTrigger(true);
    zone.Add<CameraViewTrigger>().cameraViewType = CameraHorizontalFollowMode::fix;
}

void Paver::FixViewAhead(float length, float spread) {
    const float side = width / 2 + spread;
    FixView({{-side, 0, 0}, {side, 0, length}});
}

}  // namespace orb::maps
