/*
 * Turns what is seen of the ball into a level push, once a frame. Steer finds the ball's place
 * along the line and shifts the lane offset, then Follow or Wait answers, depending on how near
 * the next hold is, and the pull of the slope is taken off either answer. The place and the next
 * hold carry over from call to call, so holds are dealt with in order.
 */
#include "drive/autopilot/navigator.h"

#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "play/layers.h"

namespace orb::drive {
namespace {

constexpr float kUrgency = 3.6f;     ///< The share of an error in velocity that is made good in a second.
constexpr float kReturnRate = 1.7f;  ///< The same for an error in place.
constexpr float kSpeedingUp = 9;
constexpr float kRollingDrag = 0.157f;
constexpr float kRollingShare = 5.0f / 7;  ///< Of a push on a rolling ball; the rest goes into its spin.
constexpr float kBoardingDistance = 5;
constexpr float kBoardingSpeed = 5;
constexpr float kLaneChangeSpeed = 1.8f;
constexpr float kHoldDistance = 1.2f;

Vector3 Limited(const Vector3& v, float most) {
    return MoveTowards(kZero, v, most);
}

/// What the slope under the ball does to it. The faster it rolls the harder the game presses it down.
Vector3 SlopePull(const Sighting& ball) {
    // At rest on a 30 degree slope this gives 0.5 * 0.866 * 9.81 * 5/7, about 3.0 downhill. Level
    // ground gives zero, as its normal has no horizontal part.
    const auto ground = Physics::Raycast({ball.position, kDown}, 1, layer::kGround);
    if (!ball.onGround || !ground) return kZero;
    const float weight = 9.81f + 2.4f * std::min(length(ball.velocity), 10.0f);
    return Horizontal(ground->normal) * ground->normal.y * weight * kRollingShare;
}

}  // namespace

Navigator::Navigator(const RacingLine& line, const Vector3& ball, float pace, float lane)
    : line_(line), plan_(line, pace), along_(line.Nearest(ball, 0, line.Length())), lane_(lane) {
    while (NextHold() && NextHold()->along < along_ - kHoldDistance) ++nextHold_;
}

// Null once the last hold is done, so callers must test it.
const RacingLine::Hold* Navigator::NextHold() const {
    return nextHold_ < line_->Holds().size() ? &line_->Holds()[nextHold_] : nullptr;
}

Vector3 Navigator::Steer(const Sighting& ball, float lag) {
    // The narrow window keeps the ball on its own stretch where the line passes close to itself.
    along_ = line_->Nearest(ball.position, along_ - 2, along_ + 4);
    // Knocked or slid past a hold, there is no going back.
    if (NextHold() && !NextHold()->ride && along_ > NextHold()->along + 3) ++nextHold_;

    if (lane_ != 0) offset_ = MoveTowards(offset_, IsLaneFree() ? lane_ : 0, kLaneChangeSpeed * Time::Delta());

    const RacingLine::Hold* hold = NextHold();
    const bool waits = hold && IsWaitingAt(*hold, ball.position);
    return (waits ? Wait(*hold, ball, lag) : Follow(ball, lag)) - SlopePull(ball);
}

// Once Wait has noted a ride's position, the ball keeps waiting for it even if it moves out of
// boarding distance.
bool Navigator::IsWaitingAt(const RacingLine::Hold& hold, const Vector3& ball) const {
    if (!hold.ride) return hold.along - along_ < kHoldDistance;
    return lastRidePosition_ || distance(hold.ride->Position(), ball) < kBoardingDistance;
}

bool Navigator::IsLaneFree() const {
    constexpr float kLookAhead = 22;
    constexpr float kVerge = 0.8f;
    if (NextHold() && NextHold()->along < along_ + kLookAhead) return false;
    // Ends one short of the line's end, because the direction is taken from the point one further
    // on.
    for (float along = along_; along < std::min(along_ + kLookAhead, line_->Length() - 1); along += 1.5f) {
        const Vector3 here = line_->PositionAt(along);
        const Vector3 right = cross(kUp, Normalized(Horizontal(line_->PositionAt(along + 1) - here)));
        // With a lane of 2 this probes 2.8 to the side, from 1 above the line to 1.5 below it.
        const Ray atVerge{here + right * (lane_ + Sign(lane_) * kVerge) + kUp, kDown};
        if (!Physics::Raycast(atVerge, 2.5f, LayerBits::Of({layer::kFloor}))) return false;
        if (Physics::OverlapsSphere(here + right * lane_, 1, LayerBits::Of({layer::kObstacle}))) return false;
    }
    return true;
}

Vector3 Navigator::Follow(const Sighting& ball, float lag) const {
    const Vector3 velocity = Horizontal(ball.velocity);
    const float along = along_ + length(ball.velocity) * lag;
    const Vector3 chord = line_->PositionAt(along + 1) - line_->PositionAt(std::min(along, line_->Length()) - 1);
    const Vector3 forward = Normalized(Horizontal(chord));
    const Vector3 right = cross(kUp, forward);

    // Reading the plan a reaction's length ahead makes up for the time that a change of speed takes.
    const float ahead = along + length(velocity) / kUrgency;
    // Before a flight only the plan for this place counts; the speed beyond the take-off must not
    // slow the run-up.
    float speed = std::min(plan_.At(along), line_->PointAfter(along).inAir ? plan_.At(along) : plan_.At(ahead));
    if (const RacingLine::Hold* hold = NextHold()) {
        // The speed from which braking still stops in time: with 8 left, sqrt(2 * 7 * 8), about
        // 10.6. The floor of 0.1 keeps the root real and the ball creeping on.
        speed = std::min(speed, std::sqrt(2 * SpeedPlan::kBraking * std::max(hold->along - ahead, 0.1f)));
    }

    const float offCourse = dot(line_->PositionAt(along_) - ball.position, right) + offset_;
    const float pace = dot(velocity, forward);
    const float drift = dot(
        velocity - Project(velocity, Horizontal(line_->PositionAt(along_ + 1) - line_->PositionAt(along_ - 1))), right);
    // The last term holds the ball in the bend: a pace of 6 on a radius of 12 needs 36 / 12 = 3
    // towards the inside.
    const float sideways = (std::clamp(offCourse * kReturnRate, -4.0f, 4.0f) - drift) * kUrgency +
                           Square(pace) * CurvatureAt(*line_, along);
    // The plan's speed runs along the slope, so its level share is compared with the level pace.
    // Only speeding up is capped, not braking.
    const float onwards =
        std::min((speed * length(Horizontal(Normalized(chord))) - pace) * kUrgency, kSpeedingUp) + pace * kRollingDrag;
    return right * sideways + forward * (ball.onGround ? onwards : 0);
}

Vector3 Navigator::Wait(const RacingLine::Hold& hold, const Sighting& ball, float lag) {
    const Vector3 place = hold.ride ? hold.ride->Position() : line_->PositionAt(hold.along);
    Vector3 placeVelocity;
    // On the first frame there is no earlier position, so the ride counts as standing still.
    if (hold.ride) placeVelocity = (place - std::exchange(lastRidePosition_, place).value_or(place)) / Time::Delta();

    const Vector3 slip = Horizontal(ball.velocity - placeVelocity);
    const Vector3 gap = Horizontal(place - ball.position);
    if (length(gap) < kHoldDistance && length(slip) < 2 && hold.isClear()) {
        along_ = std::max(along_, hold.along);
        // Cleared so that the next ride is neither taken as already waited for nor measured from
        // this one's position.
        lastRidePosition_.reset();
        ++nextHold_;
    }
    // With a gap of 2 and no slip: 2 * 1.7 = 3.4 wanted, times 3.6 is a push of 12.2, under the
    // limit of 18.
    return Limited((Limited((gap - slip * lag) * kReturnRate, kBoardingSpeed) - slip) * kUrgency, 2 * kSpeedingUp);
}

}  // namespace orb::drive
