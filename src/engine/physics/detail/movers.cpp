/*
 * Feeds the pose changes of watched objects to their trackers, once after a frame and once after a
 * step's hooks. A change notice puts a mover on the busy list; SeeAfterFrame and PlanStep take
 * that list, and PlanStep puts back those still under way. The list holds raw pointers into
 * movers_, so an entry must not be erased while it is busy.
 */
#include "engine/physics/detail/movers.h"

#include <utility>

#include "engine/physics/detail/bullet_support.h"

namespace orb::physics {
namespace {

/// Forgotten movers cost only memory, so they are swept up now and then.
constexpr int kFramesBetweenSweeps = 256;

}  // namespace

Pose PoseOf(const SceneObject& object) {
    return {ToBullet(object.Position()), ToBullet(object.Rotation())};
}

Movers::~Movers() {
    for (auto& [key, mover] : movers_) {
        if (SceneObject* object = mover.object.Get()) object->SetPoseWatcher(nullptr);
    }
}

std::shared_ptr<MotionTracker> Movers::Watch(SceneObject& object) {
    Mover& mover = movers_[&object];
    // Empty for a new entry, and for an old one whose object died before another took its address.
    if (!mover.object) {
        mover.object = object;
        mover.tracker = std::make_shared<MotionTracker>();
        object.SetPoseWatcher(this);
    }
    // A count of one means that only the map holds the tracker. It restarts at rest, or changes
    // made while nobody watched would count as motion.
    if (mover.tracker.use_count() == 1) {
        mover.tracker->Reset(PoseOf(object));
        mover.poseVersion = object.PoseVersion();
    }
    return mover.tracker;
}

void Movers::ExpectMove(const SceneObject& object) {
    const auto found = movers_.find(&object);
    if (found == movers_.end()) return;
    found->second.tracker->ExpectMoveFrom(PoseOf(object));
    MarkBusy(found->second);
}

void Movers::OnPoseChanging(SceneObject& object) {
    if (const auto found = movers_.find(&object); found != movers_.end()) MarkBusy(found->second);
}

void Movers::MarkBusy(Mover& mover) {
    if (!std::exchange(mover.isBusy, true)) busy_.push_back(&mover);
}

std::vector<Movers::Mover*>& Movers::TakeBusy() {
    // Swapping lets MarkBusy fill busy_ while the caller walks looking_, which is good until the
    // next call.
    looking_.clear();
    std::swap(looking_, busy_);
    for (Mover* mover : looking_) mover->isBusy = false;
    return looking_;
}

bool Movers::HasMoved(Mover& mover) {
    const uint32_t version = mover.object->PoseVersion();
    // Storing the version while comparing credits a change to the frame or to the step hooks, not
    // to both.
    return std::exchange(mover.poseVersion, version) != version;
}

void Movers::SeeAfterFrame(float seconds) {
    if (--framesToSweep_ <= 0) Sweep();
    for (Mover* mover : TakeBusy()) {
        if (!mover->object || mover->tracker.use_count() == 1) continue;
        if (HasMoved(*mover)) {
            mover->tracker->SeeAfterFrame(PoseOf(*mover->object), seconds);
        } else {
            mover->tracker->SeeUnmovedAfterFrame(seconds);
        }
        // Goes back even if unmoved, because PlanStep has yet to turn what was seen into a path.
        MarkBusy(*mover);
    }
}

void Movers::PlanStep(float seconds, float lead) {
    for (Mover* mover : TakeBusy()) {
        if (!mover->object) continue;
        if (HasMoved(*mover)) {
            mover->tracker->SeeAfterStepHooks(PoseOf(*mover->object), seconds);
        } else {
            mover->tracker->SeeUnmovedAfterStepHooks(seconds);
        }
        mover->tracker->PlanStep(seconds, lead);
        if (!mover->tracker->IsStill()) MarkBusy(*mover);
    }
}

void Movers::Sweep() {
    framesToSweep_ = kFramesBetweenSweeps;
    for (auto entry = movers_.begin(); entry != movers_.end();) {
        Mover& mover = entry->second;
        const bool isForgotten = !mover.object || mover.tracker.use_count() == 1;
        // SeeAfterFrame lets a forgotten mover fall off the busy list, so a later sweep can erase
        // it.
        if (!isForgotten || mover.isBusy) {
            ++entry;
            continue;
        }
        if (SceneObject* object = mover.object.Get()) object->SetPoseWatcher(nullptr);
        entry = movers_.erase(entry);
    }
}

}  // namespace orb::physics
