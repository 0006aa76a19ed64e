#pragma once

#include <optional>

#include "engine/core/geometry.h"
#include "engine/scene/layers.h"

namespace orb {

class Collider;

/// Which solid colliders a query meets.
enum class Solids {
    All,
    Still,  ///< Only those that have no body and stand still, or turn in their place as a hub does: the scenery.
};

struct RaycastHit {
    Collider* collider;
    Vector3 point;
    Vector3 normal;
    float distance;
};

/// The world's settings, and questions about it. Queries ignore triggers, and find a teleported collider at its new
/// place from the next step on.
class Physics {
public:
    static constexpr Vector3 kDefaultGravity{0, -9.81f, 0};

    static Vector3 Gravity();
    static void SetGravity(const Vector3& gravity);

    /// All layers meet at first. This holds for triggers too; a dynamic body's solid colliders go by its own layer.
    static void SetLayersCollide(int layer, int otherLayer, bool collide);

    /// Whether a sphere overlaps a collider on one of `layers`. A moving collider counts both where it truly is and
    /// where it is shown, so the answer is steady in every phase of the frame.
    static bool OverlapsSphere(const Vector3& center, float radius, LayerBits layers, Solids solids = Solids::All);

    /// The nearest collider on one of `layers` along the ray, leaving out any that the ray starts in.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerBits layers,
                                             Solids solids = Solids::All);

    /// The nearest collider that a sphere moved along the ray would meet, leaving out any that it starts in;
    /// `distance` is how far its centre gets.
    static std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance, LayerBits layers,
                                                Solids solids = Solids::All);
};

}  // namespace orb
