/*
 * Measures the places in a frame turned to the way, pads the box there, and turns its middle back.
 */
#include "content/courses/view_zone.h"

#include <limits>

namespace orb {

ViewZone FixedViewOver(std::initializer_list<Vector3> places, const Vector3& way) {
    constexpr Vector3 kRoom{1, 2, 6};  ///< To either side, below and above.
    constexpr float kGap = 0.5f;
    const Quaternion facing = LookRotation(Normalized(way));
    Vector3 low(std::numeric_limits<float>::max());
    Vector3 high(std::numeric_limits<float>::lowest());
    for (const Vector3& place : places) {
        const Vector3 local = Inverse(facing) * place;
        low = glm::min(low, local);
        high = glm::max(high, local);
    }
    // The sides and height grow, but the length shrinks: places 10 apart along the way give a zone
    // 9 long.
    low += Vector3(-kRoom.x, -kRoom.y, kGap);
    high += Vector3(kRoom.x, kRoom.z, -kGap);
    return {facing * ((low + high) / 2.0f), high - low, facing};
}

}  // namespace orb
