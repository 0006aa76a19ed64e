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
    if (mover.tracker.use_count() == 1) {
        mover.tracker->Reset(PoseOf(object));
        mover.poseVersion = object.PoseVersion();
    }
    return mover.tracker;
}

bool Movers::HasMoved(Mover& mover) {
    const uint32_t version = mover.object->PoseVersion();
    return std::exchange(mover.poseVersion, version) != version;
}

void Movers::SeeAfterFrame(float seconds) {
    for (auto entry = movers_.begin(); entry != movers_.end();) {
        Mover& mover = entry->second;
        if (!mover.object || mover.tracker.use_count() == 1) {
            entry = movers_.erase(entry);
            continue;
        }
        if (HasMoved(mover)) {
            mover.tracker->SeeAfterFrame(PoseOf(*mover.object), seconds);
        } else {
            mover.tracker->SeeUnmovedAfterFrame(seconds);
        }
        ++entry;
    }
}

void Movers::PlanStep(float seconds, float lead) {
    for (auto& [key, mover] : movers_) {
        if (!mover.object) continue;
        if (HasMoved(mover)) {
            mover.tracker->SeeAfterStepHooks(PoseOf(*mover.object), seconds);
        } else {
            mover.tracker->SeeUnmovedAfterStepHooks(seconds);
        }
        mover.tracker->PlanStep(seconds, lead);
    }
}

}  // namespace orb::physics
