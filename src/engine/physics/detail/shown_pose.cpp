/*
 * Keeps the world pose last shown or accepted, along with the local pose and parent that the
 * object had then. Edits are found by comparing the local values, which stay the same when a
 * parent carries the object.
 */
#include "engine/physics/detail/shown_pose.h"

#include "engine/physics/detail/bullet_support.h"
#include "engine/physics/detail/movers.h"
#include "engine/scene/scene_object.h"

namespace orb::physics {
namespace {

/// What rounding does to a world pose when the object changes its parent.
constexpr float kRounding = 0.001f;

Handle ParentOf(const SceneObject& object) {
    return object.Parent() ? object.Parent()->GetHandle() : Handle{};
}

}  // namespace

void ShownPose::Show(SceneObject& object, const Pose& pose) {
    if (pose == world_) return;
    object.SetPosition(FromBullet(pose.position));
    object.SetRotation(FromBullet(pose.rotation));
    world_ = pose;
    // Without this, the write above would come back from TakeEdits as an edit.
    Remember(object);
}

ShownPose::Edits ShownPose::TakeEdits(const SceneObject& object) {
    Edits edits{object.LocalPosition() != localPosition_, object.LocalRotation() != localRotation_,
                ParentOf(object) != parent_};
    if (!edits.position && !edits.rotation && !edits.parent) return edits;

    const Pose now = PoseOf(object);
    if (edits.parent) {
        // A new parent changes the local values even if the object stays put, so world poses
        // decide. Over one second the twist equals the plain difference: a shift of 0.0002 is
        // rounding, one of 0.5 an edit.
        const Twist change = Twist::Between(world_, now, 1);
        edits.position = change.linear.length() > kRounding;
        edits.rotation = change.angular.length() > kRounding;
    }
    if (edits.position) world_.position = now.position;
    if (edits.rotation) world_.rotation = now.rotation;
    Remember(object);
    return edits;
}

Pose ShownPose::Adopt(const SceneObject& object) {
    Remember(object);
    return world_ = PoseOf(object);
}

void ShownPose::Remember(const SceneObject& object) {
    localPosition_ = object.LocalPosition();
    localRotation_ = object.LocalRotation();
    parent_ = ParentOf(object);
}

}  // namespace orb::physics
