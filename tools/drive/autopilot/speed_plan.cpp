/*
 * Tabulates a speed for each half unit of a racing line, working from the end to the start, so
 * that every entry on the ground already knows the speed it must be able to brake to. Lookups then
 * only read the table.
 */
#include "drive/autopilot/speed_plan.h"

#include "content/courses/racing_line.h"

namespace orb::drive {
namespace {

constexpr float kSpacing = 0.5f;
constexpr float kCornering = 7;  ///< The sideways acceleration that a calm hand keeps up.
constexpr float kRunUp = 16;
constexpr float kSlowest = 2.5f;

}  // namespace

float CurvatureAt(const RacingLine& line, float along) {
    constexpr float kReach = 1.5f;
    const Vector3 here = line.PositionAt(along);
    const Vector3 in = Normalized(Horizontal(here - line.PositionAt(along - kReach)));
    const Vector3 out = Normalized(Horizontal(line.PositionAt(along + kReach) - here));
    // A stretch with no level length has no direction to compare, so it counts as straight.
    if (in == kZero || out == kZero) return 0;
    return std::atan2(cross(in, out).y, dot(in, out)) / kReach;
}

// The extra entry covers the end itself: a length of 10 gives 21 entries.
SpeedPlan::SpeedPlan(const RacingLine& line, float pace) : speeds_(static_cast<size_t>(line.Length() / kSpacing) + 1) {
    float next = std::numeric_limits<float>::infinity();
    float nextFlight = next;
    for (size_t i = speeds_.size(); i-- > 0;) {
        const float along = i * kSpacing;
        const RacingLine::Point& point = line.PointAfter(along);
        if (point.inAir) {
            // Nothing can be done about the speed in flight, so what comes after does not slow the run-up.
            nextFlight = along;
            speeds_[i] = next = point.speed;
            continue;
        }
        const float wish = point.speed * (nextFlight - along < kRunUp ? 1 : pace);
        const float inBend = std::sqrt(kCornering * pace / std::max(std::abs(CurvatureAt(line, along)), 1e-4f));
        // The highest speed that can still drop to the next entry's within one spacing: for 5
        // ahead, sqrt(25 + 7), about 5.7.
        const float toBrake = std::sqrt(Square(next) + 2 * kBraking * kSpacing);
        speeds_[i] = next = std::min({wish, std::max(inBend, kSlowest), toBrake});
    }
}

float SpeedPlan::At(float along) const {
    // Rounds down to the entry before, so 3.7 reads entry 7, and places off either end get the
    // nearest entry.
    return speeds_[std::min(static_cast<size_t>(std::max(along, 0.0f) / kSpacing), speeds_.size() - 1)];
}

}  // namespace orb::drive
