/*
 * Keeps a body's pose before and after the last step and reconciles it with the object's
 * transform, which game code may edit and Show() overwrites with a blend of the two. TakeEdits()
 * therefore runs before the object is written, so that an edit becomes a teleport instead of being
 * lost. In a step, a kinematic body goes straight to its targets, while a dynamic one is carried
 * by its parent, simulated and read back. Changing the parts takes the dynamics out of the world
 * until Mount() builds them again.
 */
#include "engine/physics/detail/body.h"

#include <utility>

#include "engine/physics/detail/bullet_support.h"
#include "engine/physics/detail/fixture.h"
#include "engine/physics/detail/physics_world.h"
#include "engine/scene/scene_object.h"

namespace orb::physics {

void Body::Enable() {
    world_ = &PhysicsWorld::Get();
    world_->Add(*this);
}

void Body::Disable() {
    if (!world_) return;
    // Unmounting still uses `world_`, so that is cleared only afterwards.
    Unmount();
    std::exchange(world_, nullptr)->Remove(*this);
}

void Body::SetKinematic(bool isKinematic) {
    if (isKinematic == isKinematic_) return;
    if (world_) {
        // After Unmount() the object says where the body is. Without this, a blended pose would
        // become the true one.
        Show(1);
        Unmount();
    }
    isKinematic_ = isKinematic;
    dynamics_.Stop();
}

const Pose& Body::TruePose() {
    TakeEdits();
    return current_;
}

void Body::MovePosition(const Vector3& position) {
    // Earlier edits are taken first, or they would cancel the target set below when they are
    // noticed later.
    TakeEdits();
    if (isKinematic_ && world_) {
        targetPosition_ = position;
    } else {
        Object().SetPosition(position);
    }
}

void Body::MoveRotation(const Quaternion& rotation) {
    TakeEdits();
    if (isKinematic_ && world_) {
        targetRotation_ = rotation;
    } else {
        Object().SetRotation(rotation);
    }
}

void Body::Attach(Fixture& fixture, bool isPart) {
    fixtures_.push_back(&fixture);
    if (!isPart) return;
    UnmountDynamics();
    dynamics_.AddPart(fixture);
}

void Body::Detach(Fixture& fixture) {
    std::erase(fixtures_, &fixture);
    if (!dynamics_.HasPart(fixture)) return;
    UnmountDynamics();
    dynamics_.RemovePart(fixture);
}

void Body::Mount() {
    if (isKinematic_ || GetProxy().isInWorld()) return;
    dynamics_.Build(TruePose());
    world_->GetSimulation().Add(dynamics_.GetProxy());
}

// The loop ends only because a fixture's Unmount() is to take it out of `fixtures_`, as Detach()
// does.
void Body::Unmount() {
    while (!fixtures_.empty()) fixtures_.back()->Unmount();
    UnmountDynamics();
    previous_ = current_;
    simulated_ = false;
    carrier_.reset();
    targetPosition_.reset();
    targetRotation_.reset();
    lastMove_ = {};
}

void Body::UnmountDynamics() {
    // Hinges go first, as a Bullet constraint refers to the bodies it joins.
    world_->ReleaseHinges(*this);
    world_->GetSimulation().Remove(dynamics_.GetProxy());
    world_->NeedMounting();
}

void Body::TakeEdits() {
    const ShownPose::Edits edits = shown_.TakeEdits(Object());
    if (edits.position) targetPosition_.reset();
    if (edits.rotation) targetRotation_.reset();
    teleported_ = teleported_ || edits.position || edits.rotation;
    if (edits.parent && world_) world_->NeedSorting();

    // Before its first dynamic step, or when the last step did not move it, the body follows the
    // object. Both poses are set, so nothing is blended across the jump.
    if (!simulated_ && previous_ == current_) {
        if (const Pose pose = shown_.Adopt(Object()); pose != current_) Teleport(previous_ = pose);
        return;
    }
    if (edits.position || edits.rotation) {
        const Pose edited = PoseOf(Object());
        Pose pose = current_;
        // Only the edited half is taken from the object. After a new position alone, the rotation
        // stays the simulated one, not the blend on show.
        if (edits.position) previous_.position = pose.position = edited.position;
        if (edits.rotation) previous_.rotation = pose.rotation = edited.rotation;
        Teleport(pose);
    }
    if (edits.parent && simulated_) WatchParent();
}

void Body::Teleport(const Pose& pose) {
    current_ = pose;
    if (!GetProxy().isInWorld()) return;
    world_->ReleaseHinges(*this);
    dynamics_.Place(world_->GetSimulation(), pose);
}

void Body::MakeKinematicMove(float seconds) {
    if (!isKinematic_) return;
    TakeEdits();
    const bool teleported = std::exchange(teleported_, false);
    previous_ = current_;
    lastMove_ = {};
    if (!targetPosition_ && !targetRotation_) return;

    for (Fixture* fixture : fixtures_) fixture->ExpectMove();
    if (targetPosition_) current_.position = ToBullet(*std::exchange(targetPosition_, {}));
    if (targetRotation_) current_.rotation = ToBullet(*std::exchange(targetRotation_, {}));
    // Worked out before `previous_` may be overwritten below, so a conveyor has a velocity
    // although it is not seen to move. Moving 0.1 in 0.02 seconds gives 5 per second.
    lastMove_ = Twist::Between(previous_, current_, seconds);
    // A conveyor is put back before each move, and is meant to look still.
    if (teleported) previous_ = current_;
    shown_.Show(Object(), current_);
}

void Body::BeginDynamicStep() {
    if (isKinematic_) return;
    if (!std::exchange(simulated_, true)) {
        WatchParent();
        // Having a parent at the first step does not count as changing it.
        changedCarrier_ = false;
    }
    // Comes before `previous_` is taken, so that the parent's jump is not blended.
    Ride();
    previous_ = current_;
    dynamics_.ApplySettings();
}

void Body::WatchParent() {
    carrier_ = Object().Parent() ? world_->GetMovers().Watch(*Object().Parent()) : nullptr;
    changedCarrier_ = true;
}

void Body::Ride() {
    btVector3 carry(0, 0, 0);
    // Makes up for what the parent moved between two steps: if it ended at x = 5 and now starts at
    // 7, a body at 6 goes to 8.
    if (carrier_ && !carrier_->IsStill()) {
        // A body that was just put in its place has already made the parent's jump.
        if (!teleported_) Teleport(carrier_->Start() * carrier_->PreviousEnd().Inverse() * current_);
        const Twist& velocity = carrier_->Velocity();
        // A turning parent also carries the body sideways, in proportion to its distance from the
        // parent's origin.
        carry = velocity.linear + velocity.angular.cross(current_.position - carrier_->Start().position);
    }
    dynamics_.SetCarry(carry, std::exchange(changedCarrier_, false));
    teleported_ = false;
}

void Body::EndDynamicStep() {
    if (isKinematic_) return;
    if (dynamics_.EndStep()) current_ = dynamics_.GetPose();
    shown_.Show(Object(), current_);
}

void Body::Show(float fraction) {
    TakeEdits();
    if (fraction >= 1 || previous_ == current_) return shown_.Show(Object(), current_);
    // The move is expressed as if it took one second, so `fraction` serves as the time: 0.25 goes
    // a quarter of the way.
    shown_.Show(Object(), Twist::Between(previous_, current_, 1).Advance(previous_, fraction));
}

}  // namespace orb::physics
