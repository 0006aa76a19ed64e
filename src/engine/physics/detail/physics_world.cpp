/*
 * Runs a physics step over the registered fixtures, bodies and hinges. BeginStep mounts what is
 * new and fixes the paths of moving things, Simulate goes through the substeps, and then the
 * bodies take their results before contacts are reported. Around the steps, objects are shown at a
 * pose between two steps for drawing and put back at the step's end before a frame or a step
 * begins. Additions only set flags, which MountAll and SortBodies act on later.
 */
#include "engine/physics/detail/physics_world.h"

#include "engine/physics/detail/body.h"
#include "engine/physics/detail/bullet_support.h"
#include "engine/physics/detail/fixture.h"
#include "engine/physics/detail/hinge.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace orb::physics {
namespace {

/// Short enough that a ball at 60 units/s moves less than its radius in one.
constexpr int kSubsteps = 4;
/// A contact lasts until its colliders are this far apart, which outlasts the tiny hops of a rolling ball.
constexpr float kContactSlack = 0.03f;

int Depth(const SceneObject& object) {
    return object.Parent() ? Depth(*object.Parent()) + 1 : 0;
}

// A dynamic proxy has one layer for all its colliders, that of the body's object. Any other proxy
// must already have a fixture.
int LayerOf(const Proxy& proxy) {
    return (proxy.IsDynamic() ? proxy.body->Object() : proxy.fixtures[0]->GetCollider().Object()).Layer();
}

bool Detects(const Proxy& proxy) {
    return !proxy.body || proxy.body->Settings().detectCollisions;
}

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    return Engine::Get<PhysicsWorld>();
}

void PhysicsWorld::Add(Fixture& fixture) {
    fixtures_.push_back(&fixture);
    needsMounting_ = true;
}

void PhysicsWorld::Add(Body& body) {
    bodies_.push_back(&body);
    bodyOn_[&body.Object()] = &body;
    // A new body may take over colliders at or below its object, so existing fixtures must check
    // their mounts too.
    needsMounting_ = needsSorting_ = hasNewBodies_ = true;
}

void PhysicsWorld::Remove(Body& body) {
    std::erase(bodies_, &body);
    // Its successor may have been added before it was destroyed.
    if (FindBody(body.Object()) == &body) bodyOn_.erase(&body.Object());
}

Body* PhysicsWorld::FindBody(const SceneObject& object) const {
    if (const auto found = bodyOn_.find(&object); found != bodyOn_.end()) return found->second;
    return object.Parent() ? FindBody(*object.Parent()) : nullptr;
}

void PhysicsWorld::ReleaseHinges(const Body& body) {
    for (Hinge* hinge : hinges_) hinge->ReleaseIfOn(body);
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    // Only a real change wakes the bodies, so setting the same gravity every frame lets them
    // sleep.
    if (std::exchange(gravity_, gravity) != gravity) WakeAll();
}

void PhysicsWorld::SetLayersCollide(int layer, int otherLayer, bool collide) {
    // Both rows are written, because MayInteract reads only the first proxy's. Turning off 3
    // against 5 sets bit 5 in row 3 and bit 3 in row 5.
    for (const auto& [one, other] : {std::pair(layer, otherLayer), std::pair(otherLayer, layer)}) {
        uint32_t& ignored = ignoredLayers_.at(one).bits;
        ignored = collide ? ignored & ~(1u << other) : ignored | 1u << other;
    }
    WakeAll();
}

void PhysicsWorld::WakeAll() {
    for (Body* body : bodies_) body->GetDynamics().Wake();
}

void PhysicsWorld::ForEachSolid(const Bounds& bounds, LayerBits layers, const std::function<void(Fixture&)>& visit) {
    // Fixtures added since the last step are not mounted yet, and the query would miss them.
    MountAll();
    simulation_.ForEachNear(ToBullet(bounds.Min()), ToBullet(bounds.Max()), [&](Proxy& proxy) {
        if (proxy.isTrigger || !Detects(proxy)) return;
        for (Fixture* fixture : proxy.fixtures) {
            if (layers.Has(fixture->GetCollider().Object().Layer())) visit(*fixture);
        }
    });
}

void PhysicsWorld::MountAll() {
    if (std::exchange(hasNewBodies_, false)) {
        for (Fixture* fixture : fixtures_) fixture->CheckMount();
    }
    if (!needsMounting_) return;
    for (Fixture* fixture : fixtures_) fixture->Mount();
    for (Body* body : bodies_) body->Mount();
    // Cleared last, so a NeedMounting call made during this pass does not cause another one.
    needsMounting_ = false;
}

void PhysicsWorld::SortBodies() {
    if (!std::exchange(needsSorting_, false)) return;
    // A parent's write carries its children along, so a child has to be placed after it. Being
    // stable, the sort keeps bodies of equal depth in their order.
    std::ranges::stable_sort(bodies_, {}, [](const Body* body) { return Depth(body->Object()); });
}

void PhysicsWorld::ShowBodies(float fraction) {
    SortBodies();
    for (Body* body : bodies_) body->Show(fraction);
}

void PhysicsWorld::OnFrameBegin() {
    ShowBodies(1);
    // These poses were left by the frame before, hence the length saved in OnAfterSteps.
    movers_.SeeAfterFrame(lastFrameLength_);
}

void PhysicsWorld::OnStep() {
    const float seconds = Time::Delta();
    BeginStep(seconds);
    Simulate(seconds);
    for (Body* body : bodies_) body->EndDynamicStep();
    contacts_.Report([this](Fixture& a, Fixture& b) { return StillTouch(a, b); });
}

void PhysicsWorld::OnAfterSteps() {
    ShowBodies(Time::StepFraction());
    lastFrameLength_ = Time::Delta();
    // The frame is ahead of the last step by the unused part of a step. With steps of 0.02 s and a
    // fraction of 0.25 this is -0.005, so the next step ends 0.015 s after the frame.
    lead_ = -Time::StepFraction() * Time::Step();
}

void PhysicsWorld::BeginStep(float seconds) {
    ShowBodies(1);
    for (Fixture* fixture : fixtures_) fixture->CheckMountIfMoved();
    MountAll();

    for (Body* body : bodies_) body->MakeKinematicMove(seconds);
    // PlanStep wants the lead at the end of the step, so it is advanced first.
    lead_ += seconds;
    movers_.PlanStep(seconds, lead_);
    for (Body* body : bodies_) body->BeginDynamicStep();
    for (Hinge* hinge : hinges_) hinge->BeginStep(seconds / kSubsteps);

    // Rebuilt for each step, because Remove does not take a fixture out of this list.
    movingFixtures_.clear();
    for (Fixture* fixture : fixtures_) {
        if (fixture->BeginStep()) movingFixtures_.push_back(fixture);
    }
}

void PhysicsWorld::Simulate(float seconds) {
    const float substep = seconds / kSubsteps;
    for (int i = 0; i < kSubsteps; ++i) {
        // Each substep starts with the moving fixtures where their path has them at that time: 0,
        // 0.005, 0.01 and 0.015 s into a step of 0.02 s. The call after the loop brings them to
        // the step's end, where StillTouch finds them.
        for (Fixture* fixture : movingFixtures_) fixture->Advance(i * substep);
        for (Body* body : bodies_) {
            if (!body->IsKinematic()) body->GetDynamics().Accelerate(ToBullet(gravity_), substep);
        }
        simulation_.Substep(substep);
    }
    for (Fixture* fixture : movingFixtures_) fixture->Advance(seconds);
}

bool PhysicsWorld::StillTouch(Fixture& a, Fixture& b) {
    // An unmounted fixture ends its contacts at once, before its proxy is asked for.
    if (!a.IsMounted() || !b.IsMounted()) return false;
    const Proxy &first = a.GetProxy(), &second = b.GetProxy();
    return !first.isTrigger && !second.isTrigger && (first.IsDynamic() || second.IsDynamic()) &&
           first.body != second.body && MayInteract(first, second) &&
           Touch(simulation_.World(), a.Now(), b.Now(), kContactSlack);
}

bool PhysicsWorld::MayInteract(const Proxy& a, const Proxy& b) const {
    return Detects(a) && Detects(b) && !ignoredLayers_[LayerOf(a)].Has(LayerOf(b));
}

void PhysicsWorld::OnNearTrigger(const Proxy& a, const Proxy& b) {
    for (const Fixture* first : a.fixtures) {
        for (const Fixture* second : b.fixtures) {
            // A pair already seen is spared the exact test. Unlike StillTouch, this test allows no
            // slack.
            if (!contacts_.HasSeenOverlap(*first, *second) && Touch(simulation_.World(), first->Now(), second->Now())) {
                contacts_.SeeOverlap(*first, *second);
            }
        }
    }
}

void PhysicsWorld::OnContactPoint(const Proxy& a, const Proxy& b, btManifoldPoint& point) {
    const Fixture &first = a.FixtureAt(point.m_index0), &second = b.FixtureAt(point.m_index1);
    const PhysicsMaterial &material = first.GetCollider().material, &other = second.GetCollider().material;
    // Replaces the friction and bounciness that Bullet combined by its own rule.
    point.m_combinedFriction = material.FrictionAgainst(other);
    point.m_combinedRestitution = material.BouncinessAgainst(other);
    // Bullet's normal on B points towards A. The velocity is that of b relative to a, without the
    // share of spin.
    contacts_.SeeContact(first, second,
                         {FromBullet(point.m_positionWorldOnB), FromBullet(point.m_normalWorldOnB),
                          FromBullet(b.getLinearVelocity() - a.getLinearVelocity())});
}

}  // namespace orb::physics
