#include "content/courses/meta/hazard.h"

namespace orb::maps {

void LayHazards(Paver& paver, CourseFields& fields, float reach, const HazardBuilder& build) {
    constexpr float kApproach = 3;
    constexpr float kWaitingRoom = 2.2f;
    const int count = fields.Integer("count", kCounts, 1);
    paver.hasKerbs = false;
    paver.LevelOut();
    // A ball that waits, or is knocked aside, still sees the road on past the row.
    paver.FixViewAhead(count * (kApproach + 2 * (kWaitingRoom + reach)));
    for (int index = 0; index < count; ++index) {
        paver.Road({.length = kApproach});
        Danger danger = build(paver.Site("Hazard", {0, 0, kWaitingRoom + reach}), index);
        HoldUntilSafe(paver.line, kWaitingRoom + 2 * reach + kBerth, paver.speed, std::move(danger));
        paver.Road({.length = 2 * (kWaitingRoom + reach)});
    }
}

}  // namespace orb::maps
