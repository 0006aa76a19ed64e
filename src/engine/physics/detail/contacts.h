#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace orb {
class Collider;
}

namespace orb::physics {

class Fixture;

/// Turns what the substeps saw into one begin, stay or end per pair of colliders and step.
class Contacts {
public:
    /// As the first of the two colliders sees it.
    struct Impact {
        Vector3 point, normal, relativeVelocity;
    };

    bool HasSeenOverlap(const Fixture& a, const Fixture& b) const;
    void SeeContact(const Fixture& a, const Fixture& b, const Impact& impact);
    void SeeOverlap(const Fixture& a, const Fixture& b);

    /// Calls the hooks, which may do anything to the scene. `stillTouch` decides on contacts that no substep saw.
    void Report(const std::function<bool(Fixture&, Fixture&)>& stillTouch);

private:
    enum class Phase { Begin, Stay, End };

    struct Pair {
        Ref<Collider> first, second;
        bool isTrigger = false;
        Impact impact;
        Phase phase = Phase::Begin;
        bool seen = false;
    };

    /// The fixtures' ids, the lower one first, and whether they meet as a trigger.
    using Key = std::tuple<uint32_t, uint32_t, bool>;

    static Key KeyOf(const Fixture& a, const Fixture& b, bool isTrigger);
    void See(const Fixture& a, const Fixture& b, bool isTrigger, const Impact& impact);
    static Impact Mirrored(const Impact& impact);
    static void Tell(const Pair& pair, const Ref<Collider>& self, const Ref<Collider>& other, const Impact& impact);

    std::map<Key, Pair> pairs_;
};

}  // namespace orb::physics
