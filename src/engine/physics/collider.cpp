/*
 * Colliders hold local sizes and leave the simulation to a fixture that each of them owns.
 * Enabling and disabling pass straight to it, and a setter that really changes a value unmounts it
 * through Rebuild(). Each subclass turns its sizes and the world scale into a shape in
 * MakeShape().
 */
#include "engine/physics/collider.h"

#include "engine/physics/detail/body.h"
#include "engine/physics/detail/bullet_support.h"
#include "engine/physics/detail/fixture.h"
#include "engine/physics/detail/physics_world.h"
#include "engine/scene/scene_object.h"

namespace orb {

Collider::Collider(const Vector3& center) : center_(center), fixture_(std::make_unique<physics::Fixture>(*this)) {}

// Defined here because the header only declares Fixture, and unique_ptr needs the whole type to
// delete it.
Collider::~Collider() = default;

RigidBody* Collider::AttachedBody() const {
    physics::Body* body = physics::PhysicsWorld::Get().FindBody(Object());
    return body ? &body->Settings() : nullptr;
}

Bounds Collider::WorldBounds() const {
    const physics::Shape shape = fixture_->MakeShape(false);
    btVector3 min, max;
    // Starts from the object's own pose, so the bounds follow the object where it is shown, even
    // between two steps.
    shape.bullet->getAabb((physics::PoseOf(Object()) * shape.offset).Transform(), min, max);
    return Bounds::FromCorners(physics::FromBullet(min), physics::FromBullet(max));
}

void Collider::OnEnable() {
    fixture_->Enable();
}

void Collider::OnDisable() {
    fixture_->Disable();
}

void Collider::Rebuild() {
    fixture_->Unmount();
}

physics::Shape BoxCollider::MakeShape(const Vector3& scale, bool isDynamic) const {
    return physics::MakeBox(size_ * scale, isDynamic);
}

physics::Shape SphereCollider::MakeShape(const Vector3& scale, bool) const {
    // A mirrored object has negative factors: radius 0.5 under a scale of (1, -3, 2) becomes 1.5.
    const Vector3 factors = glm::abs(scale);
    return physics::MakeSphere(radius_ * std::max({factors.x, factors.y, factors.z}));
}

physics::Shape CapsuleCollider::MakeShape(const Vector3& scale, bool) const {
    const Vector3 factors = glm::abs(scale);
    const int axis = static_cast<int>(direction_);
    // The two axes across the rod, wrapping past Z. Along Y (1) these are Z and X, so a scale of
    // (2, 3, 1) turns radius 0.5 and height 2 into 1 and 6.
    const float across = std::max(factors[(axis + 1) % 3], factors[(axis + 2) % 3]);
    return physics::MakeCapsule(radius_ * across, height_ * factors[axis], axis);
}

physics::Shape MeshCollider::MakeShape(const Vector3& scale, bool isDynamic) const {
    return physics::MakeMesh(mesh_.get(), scale, isConvex_ || isDynamic);
}

}  // namespace orb
