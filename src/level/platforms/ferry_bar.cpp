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

void FerryBar::EaseBallOff() const {
    constexpr float kSpeed = 2;
    BallBehaviour& ball = *BallBehaviour::GetInstance();
    const float depth = Object().InverseTransformPoint(ball.Object().Position()).z - collider->Center().z;
    const Vector3 out = Object().Forward() * (depth < 0 ? -1.0f : 1.0f);
    // On a deck, off to its side as the deck sees it.
    const auto* body = Object().Get<RigidBody>();
    const Vector3 velocity = ball.rigidbody->Velocity();
    const float along = dot(velocity - (body ? body->Velocity() : kZero), out);
    if (along < kSpeed) ball.rigidbody->SetVelocity(velocity + out * (kSpeed - along));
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
