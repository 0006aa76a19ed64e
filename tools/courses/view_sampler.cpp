#include "courses/view_sampler.h"

#include "content/courses/racing_line.h"
#include "content/stage/play_rig.h"
#include "drive/autopilot/autopilot.h"
#include "engine/physics/physics.h"
#include "engine/render/scene_camera.h"
#include "play/ball/ball_behaviour.h"
#include "play/camera/orbit_camera.h"
#include "play/layers.h"
#include "play/run/game.h"

namespace orb::courses {
namespace {

/// The sight line stops this short of the point, so that the floor under it, or a kerb that it grazes, does not
/// count as hiding it.
constexpr float kMargin = 0.5f;

/// How far below the line a ball is taken to have dropped off the course.
constexpr float kDroppedOff = 2;

}  // namespace

ViewSampler::ViewSampler() {
    // A respawn puts the ball back on the line at another place.
    BallBehaviour::BallResetEvent.Subscribe(this, [this] { line_ = {}; });
}

void ViewSampler::AfterFrame(double now) {
    if (!Game::IsPlaying() || !drive::Autopilot::CanSteer()) return;
    // Followed every frame, as a fast ball would outrun the search between samples.
    const BallBehaviour* ball = BallBehaviour::GetInstance();
    if (!ball || !FollowLine(ball->Object().Position())) return;
    if (nextAt_ && now < *nextAt_) return;
    nextAt_ = now + kInterval;
    // A ball that has dropped off the course is a fall, whatever the camera shows.
    if (ball->Object().Position().y < line_->PositionAt(along_).y - kDroppedOff) return;
    if (const std::optional<bool> seen = SeesTheWayOn()) {
        ++samples_;
        seen_ += *seen;
    }
}

std::optional<double> ViewSampler::Share() const {
    if (samples_ == 0) return std::nullopt;
    return static_cast<double>(seen_) / samples_;
}

/// None when there is no camera to look with.
std::optional<bool> ViewSampler::SeesTheWayOn() {
    const OrbitCamera* rig = OrbitCamera::GetInstance();
    if (!rig) return std::nullopt;
    const RacingLine* line = line_.Get();

    // The top of a ball there: a low bar or kerb in front of the way on hides no more than its foot.
    const Vector3 wayOn = line->PositionAt(std::min(along_ + kAhead, line->Length())) + kUp * kBallRadius;
    const SceneCamera& camera = *rig->camera;
    if (!camera.Sees(wayOn)) return false;
    const Vector3 eye = camera.Object().Position();
    const float reach = distance(eye, wayOn) - kMargin;
    if (reach <= 0) return true;
    const Ray sight{eye, Normalized(wayOn - eye)};
    return !Physics::Raycast(sight, reach, ~LayerBits::Of({layer::kBall}), Solids::Still);
}

/// The line under the ball, and how far along it the ball is, kept from sample to sample so that a line that
/// passes near itself is not taken at its other pass.
const RacingLine* ViewSampler::FollowLine(const Vector3& ball) {
    if (!line_) {
        line_ = RacingLine::Under(ball);
        if (!line_) return nullptr;
        along_ = line_->Nearest(ball, 0, line_->Length());
        return line_.Get();
    }
    along_ = line_->Nearest(ball, along_ - 2, along_ + 4);
    return line_.Get();
}

}  // namespace orb::courses
