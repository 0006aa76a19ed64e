#include "engine/scene/scene_object.h"

namespace orb {
namespace {

/// An axis that is scaled to nothing, as in a popup about to grow, has no inverse; what lies along it counts as 0.
Vector3 Unscale(const Vector3& value, const Vector3& scale) {
    const auto divide = [](float a, float b) { return std::abs(b) > 1e-12f ? a / b : 0; };
    return {divide(value.x, scale.x), divide(value.y, scale.y), divide(value.z, scale.z)};
}

/// How far a pose stretches each of the axes of `rotation`.
Vector3 ScaleAlong(const Quaternion& rotation, const Matrix4& pose) {
    return {dot(Vector3(pose[0]), rotation * kRight), dot(Vector3(pose[1]), rotation * kUp),
            dot(Vector3(pose[2]), rotation * kForward)};
}

}  // namespace

SceneObject& SceneObject::SetLocalPosition(const Vector3& position) {
    if (std::exchange(localPosition_, position) != localPosition_) MarkPoseStale();
    return *this;
}

SceneObject& SceneObject::SetLocalRotation(const Quaternion& rotation) {
    if (std::exchange(localRotation_, rotation) != localRotation_) MarkPoseStale();
    return *this;
}

SceneObject& SceneObject::SetLocalScale(const Vector3& scale) {
    if (std::exchange(localScale_, scale) != localScale_) MarkPoseStale();
    return *this;
}

Quaternion SceneObject::Rotation() const {
    if (poseIsStale_) RefreshPose();
    return rotation_;
}

Vector3 SceneObject::WorldScale() const {
    if (!Parent()) return localScale_;
    // Where it can be, the result is free of the rotation's rounding, so sizes built on it stay the same as it turns.
    const Vector3 inherited = parent_->WorldScale();
    const bool isEven = inherited.x == inherited.y && inherited.y == inherited.z;
    if (isEven || localRotation_ == Quaternion{}) return inherited * localScale_;
    return ScaleAlong(Rotation(), LocalToWorld());
}

SceneObject& SceneObject::SetPosition(const Vector3& position) {
    return SetLocalPosition(Parent() ? parent_->InverseTransformPoint(position) : position);
}

SceneObject& SceneObject::SetRotation(const Quaternion& rotation) {
    return SetLocalRotation(Parent() ? Inverse(parent_->Rotation()) * rotation : rotation);
}

SceneObject& SceneObject::LookAt(const Vector3& point, const Vector3& up) {
    return SetRotation(LookRotation(point - Position(), up));
}

Vector3 SceneObject::InverseTransformPoint(const Vector3& world) const {
    const Vector3 inParent = Parent() ? parent_->InverseTransformPoint(world) : world;
    return Unscale(Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

void SceneObject::SetWorldPose(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    SetPosition(position).SetRotation(rotation).SetLocalScale(kOne);
    SetLocalScale(Unscale(scale, WorldScale()));
}

void SceneObject::MarkPoseStale() {
    if (std::exchange(poseIsStale_, true)) return;
    if (poseWatcher_) poseWatcher_->OnPoseChanging(*this);
    for (const auto& child : children_) child->MarkPoseStale();
}

void SceneObject::RefreshPose() const {
    localToWorld_ = Compose(localPosition_, localRotation_, localScale_);
    rotation_ = localRotation_;
    if (Parent()) {
        localToWorld_ = parent_->LocalToWorld() * localToWorld_;
        rotation_ = parent_->rotation_ * rotation_;
    }
    ++poseVersion_;
    poseIsStale_ = false;
}

}  // namespace orb
