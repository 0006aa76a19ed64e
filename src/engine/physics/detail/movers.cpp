#include "engine/physics/detail/movers.h"

#include "engine/physics/detail/bullet_support.h"
#include "engine/scene/scene_object.h"

namespace orb::physics {

Pose PoseOf(const SceneObject& object) {
    return {ToBullet(object.Position()), ToBullet(object.Rotation())};
}

std::shared_ptr<MotionTracker> Movers::Watch(SceneObject& object) {
    Mover& mover = movers_[&object];
    if (!mover.object) mover = {object, std::make_shared<MotionTracker>()};
    if (mover.tracker.use_count() == 1) mover.tracker->Reset(PoseOf(object));
    return mover.tracker;
}

void Movers::SeeAfterFrame(float seconds) {
    std::erase_if(movers_, [seconds](auto& entry) {
        const Mover& mover = entry.second;
        if (!mover.object || mover.tracker.use_count() == 1) return true;
        mover.tracker->SeeAfterFrame(PoseOf(*mover.object), seconds);
        return false;
    });
}

void Movers::PlanStep(float seconds, float lead) {
    for (auto& [key, mover] : movers_) {
        if (!mover.object) continue;
        mover.tracker->SeeAfterStepHooks(PoseOf(*mover.object), seconds);
        mover.tracker->PlanStep(seconds, lead);
    }
}

}  // namespace orb::physics
