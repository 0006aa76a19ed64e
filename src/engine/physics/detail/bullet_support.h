#pragma once

#include <span>

#include <btBulletCollisionCommon.h>

#include "engine/core/math.h"

namespace orb::physics {

// The simulation has no handedness of its own, so values cross unchanged.

inline btVector3 ToBullet(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quaternion FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

inline std::span<btPersistentManifold*> Manifolds(btDispatcher& dispatcher) {
    return {dispatcher.getInternalManifoldPointer(), static_cast<size_t>(dispatcher.getNumManifolds())};
}

}  // namespace orb::physics
