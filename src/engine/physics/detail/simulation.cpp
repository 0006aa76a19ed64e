#include "engine/physics/detail/simulation.h"

#include <utility>

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>

#include "engine/physics/detail/bullet_support.h"
#include "engine/physics/detail/crate_on_triangle.h"

namespace orb::physics {
namespace {

/// A ball must not feel a surface before it touches it, or every seam ahead becomes a ramp.
constexpr float kBallContactDistance = 0.001f;
/// A crate gathers its corners over several substeps and has to keep them to stand still.
constexpr float kCrateContactDistance = 0.02f;
/// Slower impacts do not bounce, so that a bouncy body comes to rest.
constexpr float kBounceSpeed = 1;
constexpr float kSecondsToFallAsleep = 0.5f;
constexpr float kWakeDistance = 0.05f;
/// Bullet's pools default to several megabytes, every page of which is written when they are made, and they grow on
/// the heap when they run out. Courses with crates and pins have had up to 63 pairs of shapes near each other at once.
constexpr int kPoolSize = 256;

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = kPoolSize;
    return info;
}

bool IsSphere(const btCollisionObject* object) {
    return object->getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
}

}  // namespace

Simulation::Simulation(Delegate& delegate)
    : configuration_(SmallPools()), dispatcher_(configuration_, delegate), world_(*this, delegate) {
    broadphase_.getOverlappingPairCache()->setOverlapFilterCallback(&pairFilter_);
    gContactBreakingThreshold = kBallContactDistance;
    gDeactivationTime = kSecondsToFallAsleep;
}

void Simulation::Add(Proxy& proxy) {
    world_.ForgetMovables();
    if (proxy.IsDynamic()) {
        world_.addRigidBody(&proxy);
    } else {
        world_.addCollisionObject(&proxy);
    }
    WakeAround(proxy);
}

void Simulation::Remove(Proxy& proxy) {
    if (!proxy.isInWorld()) return;
    WakeAround(proxy);
    world_.ForgetMovables();
    if (proxy.IsDynamic()) {
        world_.removeRigidBody(&proxy);
    } else {
        world_.btCollisionWorld::removeCollisionObject(&proxy);
    }
}

void Simulation::Place(Proxy& proxy, const btTransform& transform) {
    proxy.setCenterOfMassTransform(transform);
    if (proxy.isInWorld()) world_.updateSingleAabb(&proxy);
}

void Simulation::SetMoving(Proxy& proxy, bool moving) {
    const int flags = moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (proxy.getCollisionFlags() != flags) world_.ForgetMovables();
    proxy.setCollisionFlags(flags);
    proxy.forceActivationState(moving ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
}

void Simulation::WakeAround(const Proxy& proxy) {
    if (proxy.isTrigger || !proxy.isInWorld()) return;
    const btVector3 reach(kWakeDistance, kWakeDistance, kWakeDistance);
    const btBroadphaseProxy& bounds = *proxy.getBroadphaseHandle();
    ForEachNear(bounds.m_aabbMin - reach, bounds.m_aabbMax + reach, [](Proxy& other) {
        if (!other.isActive()) other.activate();
    });
}

void Simulation::ForEachNear(const btVector3& min, const btVector3& max, const std::function<void(Proxy&)>& visit) {
    struct Visitor final : btBroadphaseAabbCallback {
        explicit Visitor(const std::function<void(Proxy&)>& function) : visit(function) {}
        bool process(const btBroadphaseProxy* handle) override {
            visit(Proxy::Of(handle));
            return true;
        }
        const std::function<void(Proxy&)>& visit;
    } visitor(visit);
    broadphase_.aabbTest(min, max, visitor);
}

bool Simulation::PairFilter::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    const Proxy &a = Proxy::Of(first), &b = Proxy::Of(second);
    if (a.body == b.body || a.fixtures.empty() || b.fixtures.empty()) return false;
    if (a.isTrigger || b.isTrigger) return (a.isTrigger && b.body) || (b.isTrigger && a.body);
    return a.IsDynamic() || b.IsDynamic();
}

Simulation::Dispatcher::Dispatcher(btCollisionConfiguration& configuration, Delegate& delegate)
    : btCollisionDispatcher(&configuration), delegate_(delegate) {
    static btSphereBoxCollisionAlgorithm::CreateFunc sphereBox, boxSphere;
    boxSphere.m_swapped = true;
    registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereBox);
    registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxSphere);
    static btGjkEpaPenetrationDepthSolver depthSolver;
    static CrateOnTriangle crateOnTriangle(&depthSolver);
    registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, TRIANGLE_SHAPE_PROXYTYPE, &crateOnTriangle);
    setNearCallback(Detect);
}

btPersistentManifold* Simulation::Dispatcher::getNewManifold(const btCollisionObject* a, const btCollisionObject* b) {
    btPersistentManifold* manifold = btCollisionDispatcher::getNewManifold(a, b);
    manifold->setContactBreakingThreshold(IsSphere(a) || IsSphere(b) ? kBallContactDistance : kCrateContactDistance);
    return manifold;
}

void Simulation::Dispatcher::Detect(btBroadphasePair& pair, btCollisionDispatcher& self, const btDispatcherInfo& info) {
    Delegate& delegate = static_cast<Dispatcher&>(self).delegate_;
    const Proxy &a = Proxy::Of(pair.m_pProxy0), &b = Proxy::Of(pair.m_pProxy1);
    if (!delegate.MayInteract(a, b)) {
        if (btCollisionAlgorithm* algorithm = std::exchange(pair.m_algorithm, nullptr)) {
            algorithm->~btCollisionAlgorithm();
            self.freeCollisionAlgorithm(algorithm);
        }
    } else if (a.isTrigger || b.isTrigger) {
        delegate.OnNearTrigger(a, b);
    } else {
        defaultNearCallback(pair, self, info);
    }
}

Simulation::RollingWorld::RollingWorld(Simulation& parts, Delegate& delegate)
    : btDiscreteDynamicsWorld(&parts.dispatcher_, &parts.broadphase_, &parts.solver_, &parts.configuration_),
      delegate_(delegate) {
    // Bullet's own walks every collider twice a substep, though only those that move can share an island.
    m_islandManager->~btSimulationIslandManager();
    btAlignedFree(m_islandManager);
    m_islandManager = &parts.islands_;
    m_ownsIslandManager = false;
    setGravity({0, 0, 0});  // Bodies apply their own, together with their forces and drag.
    setForceUpdateAllAabbs(false);
    // Gives a crate its whole face against each triangle at once. With single points it rocks and trips on the edges.
    getDispatchInfo().m_enableSatConvex = true;
    btContactSolverInfo& solver = getSolverInfo();
    solver.m_splitImpulse = true;
    solver.m_splitImpulsePenetrationThreshold = 0;
    solver.m_restitutionVelocityThreshold = kBounceSpeed;
    solver.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
}

void Simulation::RollingWorld::performDiscreteCollisionDetection() {
    SeamFilter::ForgetBallContacts(*getDispatcher());
    btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
    seams_.DropSeamContacts(*getDispatcher());

    for (btPersistentManifold* manifold : Manifolds(*getDispatcher())) {
        for (int i = 0; i < manifold->getNumContacts(); ++i) {
            delegate_.OnContactPoint(Proxy::Of(manifold->getBody0()), Proxy::Of(manifold->getBody1()),
                                     manifold->getContactPoint(i));
        }
    }
}

const std::vector<btCollisionObject*>& Simulation::RollingWorld::Movables() {
    if (!std::exchange(movablesAreKnown_, true)) {
        movables_.clear();
        for (int i = 0; i < m_collisionObjects.size(); ++i) {
            if (!m_collisionObjects[i]->isStaticObject()) movables_.push_back(m_collisionObjects[i]);
        }
    }
    return movables_;
}

void Simulation::RollingWorld::updateAabbs() {
    // Bullet walks every object and updates the awake ones. One that stays put sleeps from the start.
    for (btCollisionObject* object : Movables()) {
        if (object->isActive()) updateSingleAabb(object);
    }
}

// Both do what Bullet's do, in the same order. What stays put keeps an island tag of -1 and a companion id below 0.

void Simulation::Islands::updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) {
    int index = 0;
    for (btCollisionObject* object : static_cast<RollingWorld*>(world)->Movables()) {
        if (!object->isStaticOrKinematicObject()) object->setIslandTag(index++);
        object->setCompanionId(-1);
        object->setHitFraction(1);
    }
    initUnionFind(index);
    findUnions(dispatcher, world);
}

void Simulation::Islands::storeIslandActivationState(btCollisionWorld* world) {
    int index = 0;
    for (btCollisionObject* object : static_cast<RollingWorld*>(world)->Movables()) {
        if (object->isStaticOrKinematicObject()) {
            object->setIslandTag(-1);
            object->setCompanionId(-2);
            continue;
        }
        object->setIslandTag(getUnionFind().find(index));
        getUnionFind().getElement(index).m_sz = object->getWorldArrayIndex();
        object->setCompanionId(-1);
        ++index;
    }
}

}  // namespace orb::physics
