#include "level/map/map_pieces.h"

#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "play/ball/ball_behaviour.h"
#include "play/course/level_end.h"
#include "play/run/game.h"
#include "play/run/run_shell.h"

namespace orb {
namespace {

constexpr float kPullBackSeconds = 1.5f;
constexpr int kOuterSky = 0;
constexpr int kInnerSky = 10;

bool IsBallInPlay(const Collider& collider) {
    return Game::IsPlaying() && BallBehaviour::IsBall(collider);
}

}  // namespace

void Bonus_Map::OnContactBegin(const Collision& collision) {
    if (!IsBallInPlay(collision.collider)) return;
    SceneObject& ball = collision.collider.Object();
    const Vector3 touchedAt = ball.Position();
    Action();
    ball.SetPosition(touchedAt + kUp);
}

void Bonus_Map::Action() {
    if (!Game::IsPlaying()) return;
    if (RunShell* shell = RunShell::Current()) shell->Flags().xbonus = id;
    LevelEnd::FinishAt(Object(), kPullBackSeconds);
}

void Box_map::OnTriggerEnter(Collider& other) {
    if (BallBehaviour::IsBall(other)) SetHeld(false);
}

void Box_map::SetHeld(bool held) {
    for (SceneObject* box : Object().Children()) box->Require<RigidBody>().SetKinematic(held);
}

void PorTaLV::LoadPortal() {
    m_Portal->SetTexture("_Tex", isIn ? map2 : map1);
}

void PorTaLV::OnTriggerEnter(Collider& other) {
    if (!IsBallInPlay(other)) return;
    isIn = !isIn;
    if (RunShell* shell = RunShell::Current()) shell->ShowSky(isIn ? kInnerSky : kOuterSky);
}

void PorTaLV::OnTriggerExit(Collider& other) {
    if (IsBallInPlay(other)) LoadPortal();
}

}  // namespace orb
