#include "content/courses/meta/paver.h"
#include "content/courses/view_zone.h"
#include "engine/physics/collider.h"
#include "play/camera/camera_view_trigger.h"

namespace orb::maps {

void Paver::FixView(std::initializer_list<Vector3> places, const Vector3& way) {
    const ViewZone view = FixedViewOver(places, way);
    const FixedView next{{}, Ahead(view.middle), view.size, Heading() * view.facing};
    if (JoinLastView(next)) return;
    SceneObject& zone = root.AddChild("CameraViewSwitch", next.middle).SetLocalRotation(next.facing);
    zone.Add<BoxCollider>(view.size).SetTrigger(true);
    zone.Add<CameraViewTrigger>().cameraViewType = CameraHorizontalFollowMode::fix;
    lastView_ = next;
    lastView_.zone = &zone;
}

void Paver::FixViewAhead(float length, float spread) {
    const float side = width / 2 + spread;
    FixView({{-side, 0, 0}, {side, 0, length}});
}

bool Paver::JoinLastView(const FixedView& next) {
    // Two views that meet leave a seam where a ball waiting for what comes second stands: as it rocks there it leaves
    // one view, which turns the camera to follow it, and comes back into the other ahead of its middle, or not at all.
    constexpr float kMeets = 3;
    if (!lastView_.zone || std::abs(dot(lastView_.facing, next.facing)) < 0.9999f) return false;
    const Vector3 low = -lastView_.size / 2.0f;
    const Vector3 high = lastView_.size / 2.0f;
    const Vector3 middle = Inverse(lastView_.facing) * (next.middle - lastView_.middle);
    const Vector3 nextLow = middle - next.size / 2.0f;
    const Vector3 nextHigh = middle + next.size / 2.0f;
    if (nextLow.z - high.z > kMeets || nextHigh.z <= high.z) return false;
    const Vector3 joinedLow = glm::min(low, nextLow);
    const Vector3 joinedHigh = glm::max(high, nextHigh);
    lastView_.middle += lastView_.facing * ((joinedLow + joinedHigh) / 2.0f);
    lastView_.size = joinedHigh - joinedLow;
    lastView_.zone->SetLocalPosition(lastView_.middle);
    lastView_.zone->Require<BoxCollider>().SetSize(lastView_.size);
    return true;
}

}  // namespace orb::maps
