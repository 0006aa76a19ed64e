/*
 * Ties a collider to the proxy that stands for it in the simulation. Mount finds the body, makes
 * the shape, and then either hands the fixture to a dynamic body as a part or gives it a proxy of
 * its own. A mounted fixture without motion_ is on a dynamic body and takes its pose from there;
 * one with motion_ follows the planned motion of its object. In each step BeginStep decides
 * whether there is motion to play out, and Advance then places the proxy.
 */
#include "engine/physics/detail/fixture.h"

#include "engine/physics/detail/body.h"
#include "engine/physics/detail/bullet_support.h"
#include "engine/physics/detail/physics_world.h"
#include "engine/scene/scene_object.h"

namespace orb::physics {
namespace {

/// The world scale of a turned object under an unevenly scaled parent carries rounding.
constexpr float kScaleTolerance = 1e-5f;

}  // namespace

void Fixture::Enable() {
    world_ = &PhysicsWorld::Get();
    // The id is given once and outlives Disable, so contacts keep their order when a collider is
    // switched off and on.
    if (id_ == 0) id_ = world_->NewFixtureId();
    world_->Add(*this);
}

void Fixture::Disable() {
    if (!world_) return;
    // Unmount still needs world_, so it has to come before the exchange.
    Unmount();
    std::exchange(world_, nullptr)->Remove(*this);
}

void Fixture::Mount() {
    if (std::exchange(mounted_, true)) return;
    body_ = world_->FindBody(collider_.Object());
    scale_ = collider_.Object().WorldScale();
    shape_ = MakeShape(IsOnDynamicBody());

    if (IsOnDynamicBody()) {
        onBody_ = RelativeToBody();
    } else {
        motion_ = world_->GetMovers().Watch(collider_.Object());
    }
    // A trigger on a dynamic body is attached to it too, but keeps its own proxy, which Advance
    // moves along with the body.
    const bool isPart = IsOnDynamicBody() && !collider_.IsTrigger();
    if (body_) body_->Attach(*this, isPart);
    if (!isPart) MountOwnProxy();
}

void Fixture::MountOwnProxy() {
    proxy_ = std::make_unique<Proxy>();
    proxy_->fixtures = {this};
    proxy_->body = body_;
    proxy_->isTrigger = collider_.IsTrigger();
    proxy_->setCollisionShape(shape_.bullet.get());
    proxy_->setCenterOfMassTransform(Now().pose.Transform());
    SetMoving(false);
    world_->GetSimulation().Add(*proxy_);
}

void Fixture::Unmount() {
    if (!std::exchange(mounted_, false)) return;
    if (body_) std::exchange(body_, nullptr)->Detach(*this);
    // Bullet's world holds plain pointers, so the proxy must leave it before it is destroyed.
    if (proxy_) world_->GetSimulation().Remove(*proxy_);
    proxy_.reset();
    motion_.reset();
    world_->NeedMounting();
}

void Fixture::CheckMount() {
    if (!mounted_) return;
    SceneObject& object = collider_.Object();
    // The body is compared before RelativeToBody runs, as that walks up the parents until it meets
    // body_'s object and would run past the root if the collider had left that body.
    if (distance(object.WorldScale(), scale_) > kScaleTolerance * length(scale_) || world_->FindBody(object) != body_ ||
        (IsOnDynamicBody() && RelativeToBody() != onBody_)) {
        Unmount();
    }
}

void Fixture::CheckMountIfMoved() {
    const uint32_t version = collider_.Object().PoseVersion();
    if (std::exchange(poseVersion_, version) != version) CheckMount();
}

Shape Fixture::MakeShape(bool isDynamic) const {
    const Vector3 scale = collider_.Object().WorldScale();
    Shape shape = collider_.MakeShape(scale, isDynamic);
    // Poses carry no scale, so the centre is scaled here: a centre of (0, 1, 0) at scale 2 lies 2
    // units up.
    shape.offset.position += ToBullet(collider_.Center() * scale);
    return shape;
}

void Fixture::ExpectMove() {
    world_->GetMovers().ExpectMove(collider_.Object());
}

bool Fixture::BeginStep() {
    if (!proxy_) return false;
    if (!motion_) return true;
    const bool moving = !motion_->IsStill();
    if (moving) world_->GetSimulation().WakeAround(*proxy_);
    // A proxy still marked kinematic also gets this call once its object rests, which clears the
    // velocity that Advance gave it.
    if (moving || proxy_->isKinematicObject()) SetMoving(moving);
    return moving;
}

void Fixture::Advance(float seconds) {
    if (!motion_) return world_->GetSimulation().Place(*proxy_, Now().pose.Transform());

    const Twist& velocity = motion_->Velocity();
    const Pose object = velocity.Advance(motion_->Start(), seconds);
    const Pose shape = object * shape_.offset;
    // A shape away from the object's origin also moves as the object turns: a spin of (0, 2, 0)
    // with the shape at (3, 0, 0) adds (0, 0, -6).
    proxy_->setLinearVelocity(velocity.linear + velocity.angular.cross(shape.position - object.position));
    proxy_->setAngularVelocity(velocity.angular);
    world_->GetSimulation().Place(*proxy_, shape.Transform());
}

void Fixture::SetMoving(bool moving) {
    world_->GetSimulation().SetMoving(*proxy_, moving);
    proxy_->setLinearVelocity({0, 0, 0});
    proxy_->setAngularVelocity({0, 0, 0});
}

bool Fixture::TurnsInPlace() const {
    constexpr float kStandingPace = 1e-3f;  // Units, and radians, a second.
    if (!motion_) return false;
    const Pose object = motion_->End();
    const Pose placed = object * shape_.offset;
    const Twist& velocity = motion_->Velocity();
    const btVector3 drift = velocity.linear + velocity.angular.cross(placed.position - object.position);
    if (drift.length() > kStandingPace) return false;
    switch (shape_.bullet->getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE: return true;
        case CAPSULE_SHAPE_PROXYTYPE: {
            btVector3 axis(0, 0, 0);
            axis[static_cast<const btCapsuleShape&>(*shape_.bullet).getUpAxis()] = 1;
            // Only spin across the capsule's axis sweeps new room. With the axis along y, a spin
            // of (0, 5, 0) gives 0 and passes, while (0.5, 0, 0) gives 0.5 and fails.
            return velocity.angular.cross(quatRotate(placed.rotation, axis)).length() <= kStandingPace;
        }
        default: return false;
    }
}

const Proxy& Fixture::GetProxy() const {
    return proxy_ ? *proxy_ : body_->GetProxy();
}

PlacedShape Fixture::Now() const {
    if (!motion_) return {shape_.bullet.get(), body_->SimulatedPose() * onBody_};
    // During a step a moving proxy is somewhere between the planned start and end, and only its
    // own transform tells where.
    const bool underWay = proxy_ && proxy_->isKinematicObject();
    return {shape_.bullet.get(), underWay ? Pose::Of(proxy_->getWorldTransform()) : motion_->End() * shape_.offset};
}

PlacedShape Fixture::Before() const {
    return motion_ ? PlacedShape{shape_.bullet.get(), motion_->Start() * shape_.offset} : Now();
}

PlacedShape Fixture::Shown() const {
    return {shape_.bullet.get(), PoseOf(collider_.Object()) * shape_.offset};
}

bool Fixture::IsOnDynamicBody() const {
    return body_ && !body_->IsKinematic();
}

Pose Fixture::RelativeToBody() const {
    // Local values only, so that the result is exactly the same wherever the body is.
    Pose pose = shape_.offset;
    // Goes from the collider up to the body's object, putting each parent's frame in front.
    // CheckMount compares the result without any tolerance, so rounding that changed with the
    // body's place would unmount the fixture again and again.
    for (const SceneObject* object = &collider_.Object(); object != &body_->Object(); object = object->Parent()) {
        const Vector3 position = object->Parent()->WorldScale() * object->LocalPosition();
        pose = Pose{ToBullet(position), ToBullet(object->LocalRotation())} * pose;
    }
    return pose;
}

}  // namespace orb::physics
