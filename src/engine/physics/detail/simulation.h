#pragma once

#include <functional>
#include <vector>

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/detail/proxy.h"
#include "engine/physics/detail/seam_filter.h"

namespace orb::physics {

/// Bullet, set up so that a fast ball rolls smoothly. docs/architecture.md gives the reasons for the settings.
class Simulation {
public:
    /// The decisions and bookkeeping that need the scene.
    class Delegate {
    public:
        virtual bool MayInteract(const Proxy& a, const Proxy& b) const = 0;
        /// Two proxies, one of them a trigger, have overlapping bounds.
        virtual void OnNearTrigger(const Proxy& a, const Proxy& b) = 0;
        /// A contact point is about to be solved.
        virtual void OnContactPoint(const Proxy& a, const Proxy& b, btManifoldPoint& point) = 0;

    protected:
        ~Delegate() = default;
    };

    explicit Simulation(Delegate& delegate);

    void Add(Proxy& proxy);
    /// Also wakes what was resting on the proxy. Does nothing if it was not added.
    void Remove(Proxy& proxy);
    void Place(Proxy& proxy, const btTransform& transform);
    /// Makes a proxy that is not dynamic move, or stay put and sleep.
    void SetMoving(Proxy& proxy, bool moving);
    /// Wakes the sleeping bodies around a proxy that is about to change.
    void WakeAround(const Proxy& proxy);
    void ForEachNear(const btVector3& min, const btVector3& max, const std::function<void(Proxy&)>& visit);

    void Substep(float seconds) { world_.stepSimulation(seconds, 0); }

    btDiscreteDynamicsWorld& World() { return world_; }

private:
    class Dispatcher final : public btCollisionDispatcher {
    public:
        Dispatcher(btCollisionConfiguration& configuration, Delegate& delegate);
        btPersistentManifold* getNewManifold(const btCollisionObject* a, const btCollisionObject* b) override;

    private:
        static void Detect(btBroadphasePair& pair, btCollisionDispatcher& self, const btDispatcherInfo& info);

        Delegate& delegate_;
    };

    class RollingWorld final : public btDiscreteDynamicsWorld {
    public:
        RollingWorld(Simulation& parts, Delegate& delegate);
        void performDiscreteCollisionDetection() override;
        /// Does what Bullet's does, in the same order, but looks only at what can be awake.
        void updateAabbs() override;
        /// To be called when a proxy comes or goes, or starts or stops staying put.
        void ForgetMovables() { movablesAreKnown_ = false; }
        /// Everything that does not stay put, in the world's order. Most colliders do, and sleep throughout.
        const std::vector<btCollisionObject*>& Movables();

    private:
        /// Movers are given their velocity outright, which lets a conveyor have one while going nowhere.
        void saveKinematicState(btScalar) override {}

        Delegate& delegate_;
        SeamFilter seams_;
        std::vector<btCollisionObject*> movables_;
        bool movablesAreKnown_ = false;
    };

    /// Bullet's, but it passes over the colliders that stay put, which belong to no island.
    class Islands final : public btSimulationIslandManager {
    public:
        void updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) override;
        void storeIslandActivationState(btCollisionWorld* world) override;
    };

    struct PairFilter final : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;
    };

    btDefaultCollisionConfiguration configuration_;
    Dispatcher dispatcher_;
    PairFilter pairFilter_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    Islands islands_;
    RollingWorld world_;
};

}  // namespace orb::physics
