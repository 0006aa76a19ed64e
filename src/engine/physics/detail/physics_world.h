#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "engine/physics/detail/contacts.h"
#include "engine/physics/detail/movers.h"
#include "engine/physics/detail/simulation.h"
#include "engine/physics/physics.h"
#include "engine/scene/system.h"

namespace orb::physics {

class Hinge;

/// Everything that takes part in physics, and the order of a step.
class PhysicsWorld final : public System, private Simulation::Delegate {
public:
    static PhysicsWorld& Get();

    void Add(Fixture& fixture);
    void Add(Body& body);
    void Add(Hinge& hinge) { hinges_.push_back(&hinge); }
    void Remove(Fixture& fixture) { std::erase(fixtures_, &fixture); }
    void Remove(Body& body);
    void Remove(Hinge& hinge) { std::erase(hinges_, &hinge); }

    uint32_t NewFixtureId() { return ++lastFixtureId_; }
    /// The nearest enabled body at or above the object, or null.
    Body* FindBody(const SceneObject& object) const;
    void ReleaseHinges(const Body& body);
    void NeedMounting() { needsMounting_ = true; }
    void NeedSorting() { needsSorting_ = true; }

    Simulation& GetSimulation() { return simulation_; }
    Movers& GetMovers() { return movers_; }

    const Vector3& Gravity() const { return gravity_; }
    void SetGravity(const Vector3& gravity);
    void SetLayersCollide(int layer, int otherLayer, bool collide);
    /// Visits the solid fixtures on `layers` whose bounds reach into `bounds`.
    void ForEachSolid(const Bounds& bounds, LayerBits layers, const std::function<void(Fixture&)>& visit);

    void OnFrameBegin() override;
    void OnStep() override;
    void OnAfterSteps() override;

private:
    void MountAll();
    void SortBodies();
    void ShowBodies(float fraction);
    void BeginStep(float seconds);
    void Simulate(float seconds);
    void WakeAll();
    bool StillTouch(Fixture& a, Fixture& b);

    bool MayInteract(const Proxy& a, const Proxy& b) const override;
    void OnNearTrigger(const Proxy& a, const Proxy& b) override;
    void OnContactPoint(const Proxy& a, const Proxy& b, btManifoldPoint& point) override;

    Simulation simulation_{*this};
    Movers movers_;
    Contacts contacts_;

    std::vector<Fixture*> fixtures_;
    std::vector<Fixture*> movingFixtures_;  ///< Only good within a step.
    std::vector<Body*> bodies_;             ///< Parents before children.
    std::unordered_map<const SceneObject*, Body*> bodyOn_;
    std::vector<Hinge*> hinges_;
    uint32_t lastFixtureId_ = 0;
    bool needsMounting_ = false;
    bool needsSorting_ = false;
    bool hasNewBodies_ = false;

    Vector3 gravity_ = Physics::kDefaultGravity;
    std::array<LayerBits, 32> ignoredLayers_;
    float lastFrameLength_ = 0;
    float lead_ = 0;  ///< How far the simulation's time is ahead of the last frame's.
};

}  // namespace orb::physics
