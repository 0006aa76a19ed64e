#pragma once

#include <memory>
#include <vector>

#include "engine/physics/detail/pose.h"
#include "engine/physics/detail/proxy.h"
#include "engine/physics/rigid_body.h"

namespace orb::physics {

class Simulation;

/// The mass, velocity and forces of a dynamic body, and the proxy that holds them.
class Dynamics {
public:
    Dynamics(const RigidBody& settings, Body& body);

    Proxy& GetProxy() { return proxy_; }
    const Proxy& GetProxy() const { return proxy_; }

    /// Parts may change only while the proxy is out of the simulation, and Build must follow.
    void AddPart(Fixture& part) { proxy_.fixtures.push_back(&part); }
    void RemovePart(Fixture& part) { std::erase(proxy_.fixtures, &part); }
    bool HasPart(const Fixture& part) const;
    void Build(const Pose& pose);

    float Mass() const;
    /// The proxy's frame, which sits at the centre of mass, relative to the object.
    const Pose& MassFrame() const { return massFrame_; }
    /// The pose of the object.
    Pose GetPose() const { return Pose::Of(proxy_.getWorldTransform()) * massFrame_.Inverse(); }
    void Place(Simulation& simulation, const Pose& pose);

    /// Relative to the carrier.
    Twist Velocity() const { return {proxy_.getLinearVelocity() - carry_, proxy_.getAngularVelocity()}; }
    void SetVelocity(const Twist& velocity);
    /// Sets the velocity of the parent that the body rides on, whose changes the body shares.
    void SetCarry(const btVector3& carry, bool isNewCarrier);
    void Stop();

    /// Adds to what acts during the next step.
    void Push(const btVector3& acceleration, const btVector3& torque);
    void Wake();

    void ApplySettings();
    /// Applies gravity, the step's forces, drag and the limit on spin for one substep.
    void Accelerate(const btVector3& gravity, float seconds);
    /// Says whether the body may have moved.
    bool EndStep();

private:
    void BuildCompound();
    void SetMass();
    void DropForces() { acceleration_ = torque_ = {0, 0, 0}; }

    const RigidBody& settings_;
    Proxy proxy_;
    std::unique_ptr<btCompoundShape> compound_;
    Pose massFrame_;
    float mass_ = 0;  ///< What the inertia was worked out for.
    btVector3 acceleration_{0, 0, 0}, torque_{0, 0, 0};
    btVector3 carry_{0, 0, 0};
    bool wasAwake_ = false;  ///< In any substep of this step.
};

}  // namespace orb::physics
