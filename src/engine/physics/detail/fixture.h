#pragma once

#include <cstdint>
#include <memory>

#include "engine/physics/collider.h"
#include "engine/physics/detail/geometry.h"
#include "engine/physics/detail/motion_tracker.h"
#include "engine/physics/detail/proxy.h"
#include "engine/physics/detail/shapes.h"

namespace orb::physics {

class PhysicsWorld;

/// The simulation's side of a Collider.
///
/// It is mounted lazily, before the next step or query, and any change of shape or ownership simply unmounts it. A
/// solid collider of a dynamic body is mounted as a part of that body's proxy; any other has a proxy of its own.
class Fixture {
public:
    explicit Fixture(Collider& collider) : collider_(collider) {}

    static Fixture& Of(Collider& collider) { return *collider.fixture_; }

    void Enable();
    void Disable();
    void Mount();
    void Unmount();
    /// Unmounts if the scale or the place in the hierarchy is no longer what the fixture was mounted for.
    void CheckMount();
    void CheckMountIfMoved();
    Shape MakeShape(bool isDynamic) const;

    /// The kinematic body is about to be moved: that is a motion from here, however sudden.
    void ExpectMove();
    /// Takes up the step's planned motion, and says whether Advance has anything to do.
    bool BeginStep();
    /// Puts the fixture's own proxy where it is `seconds` into the step.
    void Advance(float seconds);

    Collider& GetCollider() const { return collider_; }
    /// Orders contacts the same way in every run.
    uint32_t Id() const { return id_; }
    bool IsEnabled() const { return world_ != nullptr; }
    bool IsMounted() const { return mounted_; }
    bool IsMoving() const { return !motion_ || !motion_->IsStill(); }
    /// Neither on a body nor moved since the last step: part of the scenery.
    bool IsStill() const { return !body_ && !IsMoving(); }
    /// Still, or a round shape that only turns about its own axis, as a windmill's hub, even on a kinematic body: it
    /// fills the same room all the while, and stands in the way as the scenery does.
    bool HoldsItsPlace() const { return IsStill() || TurnsInPlace(); }
    /// For a mounted fixture: the proxy that stands for it.
    const Proxy& GetProxy() const;
    /// For a fixture of a dynamic body: the shape relative to the body's object.
    PlacedShape OnBody() const { return {shape_.bullet.get(), onBody_}; }

    /// The shape at the end of the last step, at its start, and where the object is shown.
    PlacedShape Now() const;
    PlacedShape Before() const;
    PlacedShape Shown() const;

private:
    bool IsOnDynamicBody() const;
    bool TurnsInPlace() const;
    Pose RelativeToBody() const;
    void MountOwnProxy();
    void SetMoving(bool moving);

    Collider& collider_;
    PhysicsWorld* world_ = nullptr;  ///< Set while enabled.
    uint32_t id_ = 0;

    bool mounted_ = false;
    uint32_t poseVersion_ = 0;
    Vector3 scale_;
    Shape shape_;
    Body* body_ = nullptr;
    Pose onBody_;
    std::unique_ptr<Proxy> proxy_;
    std::shared_ptr<MotionTracker> motion_;  ///< Unless on a dynamic body.
};

}  // namespace orb::physics
