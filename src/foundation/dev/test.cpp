/*
 * Reads the positions of the path points once, on the first frame, and flies the coin along them
 * at an even pace; moving a point afterwards does not bend the path.
 */
#include "foundation/dev/test.h"

#include "engine/anim/object_tweens.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace orb {

void Test::OnFirstFrame() {
    constexpr float kFlightSeconds = 5;
    std::vector<Vector3> points;
    for (const Ref<SceneObject>& point : pathPoints) points.push_back(point->Position());
    tween::MoveAlong(*coin, points, PathKind::CatmullRom, kFlightSeconds).SetEase(Ease::Linear).OnComplete([] {
        Log::Info("Path completed!");
    });
}

}  // namespace orb
