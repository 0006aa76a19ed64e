#include "content/courses/line_planning.h"

#include "level/platforms/platform_mobile.h"

namespace orb {
namespace {

constexpr float kSettingOff = 8;  ///< The acceleration of a ball that leaves a hold.
constexpr float kLateness[] = {0, 0.2f, 0.4f, 0.6f};
constexpr float kLookStep = 0.4f;

constexpr float kGravity = 9.81f;
constexpr float kAirDrag = 0.1f;
/// How far past the far edge a jump is aimed: this far, or this share of a long one. A ball that comes a fifth too
/// slow to a trampoline aimed closer came down on the landing's very edge, and rolled back off it into the gap. A long
/// jump that no ball could take so far is aimed as close as the second.
constexpr std::pair<float, float> kOvershoots[] = {{3, 0.4f}, {2.5f, 0.3f}};
constexpr float kSlowestJump = 2;
constexpr float kFastestJump = 14;
constexpr size_t kStepsPerPoint = 8;

float TimeToRoll(float distance, float topSpeed) {
    const float runUp = std::min(distance, Square(topSpeed) / (2 * kSettingOff));
    return std::sqrt(2 * runUp / kSettingOff) + (distance - runUp) / topSpeed;
}

}  // namespace

std::vector<Vector2> Flight(Vector2 velocity, float height) {
    constexpr float kStep = 0.02f;
    std::vector<Vector2> points;
    Vector2 position;
    bool wasAbove = height <= 0;
    while (velocity.y >= 0 || position.y > height) {
        velocity = (velocity - Vector2(0, kGravity * kStep)) * (1 - kAirDrag * kStep);
        points.push_back(position += velocity * kStep);
        wasAbove |= position.y > height;
    }
    return wasAbove ? points : std::vector<Vector2>{};
}

void HoldUntilSafe(RacingLine& line, float distance, float topSpeed, Danger danger) {
    line.HoldHere([line = Ref(&line), from = line.Length(), topSpeed, distance, danger = std::move(danger)] {
        for (float rolled = kLookStep; rolled <= distance; rolled += kLookStep) {
            const Vector3 ball = line->PositionAt(from + rolled);
            const auto isHit = [&](float late) { return danger(ball, late + TimeToRoll(rolled, topSpeed)); };
            if (std::ranges::any_of(kLateness, isHit)) return false;
        }
        return true;
    });
}

std::function<bool()> StaysAt(Ref<SceneObject> body, const Vector3& towardsThatEnd, float seconds) {
    return [=] {
        const auto& platform = body->Require<PlatformMobile>();
        const auto action = platform.CurrentAction();
        const bool rests = action == PlatformMobile::ActionType::pause || action == PlatformMobile::ActionType::delay;
        const Vector3 nextMove = platform.PositionIn(platform.TimeLeft() + platform.pause / 2) - platform.PositionIn(0);
        return rests && platform.TimeLeft() > seconds && dot(nextMove, towardsThatEnd) < 0;
    };
}

std::optional<Jump> PlanJump(const Vector2& edge, const Launch& launch) {
    for (const auto& [overshoot, share] : kOvershoots) {
        const float aim = edge.x + std::max(overshoot, share * edge.x);
        for (float speed = kSlowestJump; speed <= kFastestJump; speed += 0.1f) {
            const auto points = Flight(launch(speed), edge.y);
            if (points.empty() || points.back().x < aim) continue;
            Jump jump{speed, {}};
            for (size_t i = (points.size() - 1) % kStepsPerPoint; i < points.size(); i += kStepsPerPoint) {
                jump.flight.push_back(points[i]);
            }
            return jump;
        }
    }
    return {};
}

}  // namespace orb
