#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/detail/motion_tracker.h"
#include "engine/scene/scene_object.h"

namespace orb::physics {

Pose PoseOf(const SceneObject& object);

/// Watches the objects whose pose is up to game code. An object's colliders and its riders share one tracker, so
/// they agree on how it moves.
///
/// Most objects never move, and reading the pose of hundreds of them twice a step added up. So only trackers that are
/// under way, or whose object has been told of a change, are looked at: for the others, looking changes nothing.
class Movers final : private PoseWatcher {
public:
    Movers() = default;
    Movers(const Movers&) = delete;
    Movers& operator=(const Movers&) = delete;
    ~Movers();

    /// The object is watched for as long as the result is held.
    std::shared_ptr<MotionTracker> Watch(SceneObject& object);
    /// Makes the next change seen after step hooks a motion from where the object is now, even if it is the only one.
    void ExpectMove(const SceneObject& object);

    void SeeAfterFrame(float seconds);
    /// Looks again after the step hooks, and fixes every path for the step.
    void PlanStep(float seconds, float lead);

private:
    struct Mover {
        Ref<SceneObject> object;
        std::shared_ptr<MotionTracker> tracker;
        uint32_t poseVersion = 0;  ///< Of the pose that the tracker saw last.
        bool isBusy = false;       ///< Listed in busy_.
    };

    void OnPoseChanging(SceneObject& object) override;
    void MarkBusy(Mover& mover);
    /// Takes the list of busy movers, which they join again as they are looked at and found still under way.
    std::vector<Mover*>& TakeBusy();
    static bool HasMoved(Mover& mover);
    /// Drops the movers that nothing holds any more.
    void Sweep();

    std::unordered_map<const SceneObject*, Mover> movers_;
    std::vector<Mover*> busy_, looking_;
    int framesToSweep_ = 0;
};

}  // namespace orb::physics
