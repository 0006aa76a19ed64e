#include "level/platforms/ferry_bar.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/time.h"
#include "level/platforms/platform_mobile.h"
#include "play/ball/ball_behaviour.h"

namespace orb {
namespace {

constexpr float kFlat = 0.04f;   ///< A lowered rail still shows as a stripe across the floor.
constexpr float kAhead = 0.05f;  ///< Seconds into a move that tell its way.

using Move = PlatformMobile::ActionType;

}  // namespace

bool FerryBar::IsOpen() const {
    return !collider->IsEnabled();
}

void FerryBar::OnCreate() {
    collider = Object().Get<BoxCollider>();
}

void FerryBar::OnStep() {
    const bool wantsOpen = LetsThrough();
    const float change = Time::Step() / swing;
    raised = std::clamp(raised + (wantsOpen ? -change : change), 0.0f, 1.0f);
    Show();
    // A ball under the bar as it rises is eased off it first, so that it is neither thrown nor trapped. A bar that
    // stayed flat under a waiting ball showed the way open with the deck gone.
    if (!wantsOpen && IsOpen() && IsBallUnder()) return EaseBallOff();
    if (easedOut != kZero) SetBallDown();
    collider->SetEnabled(!wantsOpen || ferry->CurrentAction() == Move::move);
}

bool FerryBar::LetsThrough() const {
    if (!ferry) return false;
    const Move action = ferry->CurrentAction();
    const float left = ferry->TimeLeft();
    const Vector3 here = ferry->PositionIn(0);
    // It lies down as the ferry comes in, so as to be flat when it lets the ball through.
    if (action == Move::move) return left < swing && dot(ferry->PositionIn(left) - here, away) < 0;
    // And it is standing again by the time that the ferry sets off.
    const bool rests = action == Move::pause || action == Move::delay;
    return rests && left > swing && dot(ferry->PositionIn(left + kAhead) - here, away) > 0;
}

Vector3 FerryBar::BallVelocityHere() const {
    // On a deck, as the deck sees it.
    const auto* body = Object().Get<RigidBody>();
    return BallBehaviour::GetInstance()->rigidbody->Velocity() - (body ? body->Velocity() : kZero);
}

void FerryBar::EaseBallOff() {
    constexpr float kSpeed = 2;
    BallBehaviour& ball = *BallBehaviour::GetInstance();
    const float depth = Object().InverseTransformPoint(ball.Object().Position()).z - collider->Center().z;
    easedOut = Object().Forward() * (depth < 0 ? -1.0f : 1.0f);
    const float along = dot(BallVelocityHere(), easedOut);
    if (along < kSpeed) ball.rigidbody->SetVelocity(ball.rigidbody->Velocity() + easedOut * (kSpeed - along));
}

void FerryBar::SetBallDown() {
    // Clear of the bar, the ball stops where it is: the push alone sent it rolling the length of a dock.
    const BallBehaviour* ball = BallBehaviour::GetInstance();
    const float along = ball ? dot(BallVelocityHere(), easedOut) : 0;
    if (along > 0) {
        RigidBody& body = *ball->rigidbody;
        body.SetVelocity(body.Velocity() - easedOut * along);
        // And the spin that would roll it on.
        const Vector3 axis = cross(kUp, easedOut);
        body.SetAngularVelocity(body.AngularVelocity() - axis * dot(body.AngularVelocity(), axis));
    }
    easedOut = kZero;
}

bool FerryBar::IsBallUnder() const {
    const BallBehaviour* ball = BallBehaviour::GetInstance();
    const auto* sphere = ball ? ball->Object().Get<SphereCollider>() : nullptr;
    if (!sphere) return false;
    const Vector3 local = Object().InverseTransformPoint(ball->Object().Position()) - collider->Center();
    const Vector3 reach = collider->Size() / 2.0f + sphere->Radius();
    return std::abs(local.x) < reach.x && std::abs(local.y) < reach.y && std::abs(local.z) < reach.z;
}

void FerryBar::Show() const {
    if (!rail) return;
    const Vector3 scale = rail->LocalScale();
    rail->SetLocalScale({scale.x, std::lerp(kFlat, 1.0f, raised), scale.z});
}

}  // namespace orb
