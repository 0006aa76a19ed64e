#pragma once

#include <memory>
#include <unordered_map>

#include "engine/core/ref.h"
#include "engine/physics/detail/motion_tracker.h"

namespace orb {
class SceneObject;
}

namespace orb::physics {

Pose PoseOf(const SceneObject& object);

/// Watches the objects whose pose is up to game code. An object's colliders and its riders share one tracker, so
/// they agree on how it moves.
class Movers {
public:
    /// The object is watched for as long as the result is held.
    std::shared_ptr<MotionTracker> Watch(SceneObject& object);

    void SeeAfterFrame(float seconds);
    /// Looks again after the step hooks, and fixes every path for the step.
    void PlanStep(float seconds, float lead);

private:
    struct Mover {
        Ref<SceneObject> object;
        std::shared_ptr<MotionTracker> tracker;
        uint32_t poseVersion = 0;  ///< Of the pose that the tracker saw last.
    };

    /// Most objects never move, and reading the pose of hundreds of them twice a step added up.
    static bool HasMoved(Mover& mover);

    std::unordered_map<const SceneObject*, Mover> movers_;
};

}  // namespace orb::physics
