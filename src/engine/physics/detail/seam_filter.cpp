/*
 * Filters ball contacts around collision detection in each substep. Old ones are cleared
 * beforehand; afterwards the new ones are gathered from all manifolds, grouped by ball and
 * compared, so that a contact with one collider can rule out a contact with its neighbour.
 */
#include "engine/physics/detail/seam_filter.h"

#include <algorithm>
#include <span>

#include "engine/physics/detail/bullet_support.h"

namespace orb::physics {
namespace {

/// How far a contact may stand out of a deeper contact's plane and still be part of that surface.
constexpr float kSeamHeight = 0.002f;

bool IsMovingBall(const btCollisionObject* object) {
    // A sphere inside a compound shape does not count, since the type tested is that of the whole
    // shape.
    return !object->isStaticOrKinematicObject() && object->isActive() &&
           object->getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
}

}  // namespace

void SeamFilter::ForgetBallContacts(btDispatcher& dispatcher) {
    for (btPersistentManifold* manifold : Manifolds(dispatcher)) {
        if (IsMovingBall(manifold->getBody0()) || IsMovingBall(manifold->getBody1())) manifold->clearManifold();
    }
}

void SeamFilter::DropSeamContacts(btDispatcher& dispatcher) {
    contacts_.clear();
    for (btPersistentManifold* manifold : Manifolds(dispatcher)) Gather(*manifold);

    // Highest index first, because removing a point moves the manifold's last one into its place.
    std::ranges::sort(contacts_, {}, [](const BallContact& c) { return std::pair(c.ball, -c.index); });
    for (const BallContact& contact : contacts_) {
        const auto hides = [&](const BallContact& other) {
            // With a deeper contact at height 0 and its normal straight up, a point at height
            // 0.001 is dropped, while a kerb's at 0.05 stays. Equally deep contacts do not hide
            // each other. A contact already removed still hides others, as contacts_ itself is
            // unchanged.
            return other.distance < contact.distance && other.normal.dot(contact.point - other.point) < kSeamHeight;
        };
        if (std::ranges::any_of(std::ranges::equal_range(contacts_, contact.ball, {}, &BallContact::ball), hides)) {
            contact.manifold->removeContactPoint(contact.index);
        }
    }
}

void SeamFilter::Gather(btPersistentManifold& manifold) {
    const bool ballIsFirst = IsMovingBall(manifold.getBody0());
    // Skips manifolds with no moving ball, and those with two, where neither is the surface.
    if (ballIsFirst == IsMovingBall(manifold.getBody1())) return;

    const int ball = (ballIsFirst ? manifold.getBody0() : manifold.getBody1())->getWorldArrayIndex();
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& p = manifold.getContactPoint(i);
        contacts_.push_back({ball, &manifold, i, ballIsFirst ? p.m_positionWorldOnB : p.m_positionWorldOnA,
                             ballIsFirst ? p.m_normalWorldOnB : -p.m_normalWorldOnB, p.getDistance()});
    }
}

}  // namespace orb::physics
