#include "level/map/map_pieces.h"

#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/scene_camera.h"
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

void PorTaLV::OnFirstFrame() {
    m_Portal->SetTexture("_Tex", map1);
    RememberSpawn();
    Game::CheckpointActivatedEvent.Subscribe(this, [this](int) { RememberSpawn(); });
    Game::GameStateChangedEvent.Subscribe(this, &PorTaLV::OnStateChanged);
}

void PorTaLV::OnFrame() {
    const BallBehaviour* ball = BallBehaviour::GetInstance();
    const SceneCamera* eye = SceneCamera::Main().Get();
    if (!face || !ball || !eye) return;
    // Only near the portal: the road may cross its plane again far off.
    constexpr float kReach = 12;
    // The ball is through as it touches the trigger, when the sky changes, a little before its middle is.
    constexpr float kTouching = 1;
    const Vector3 center = Object().Position();
    const auto along = [&](const SceneObject& thing) { return dot(thing.Position() - center, Object().Forward()); };
    const bool isNear = distance(ball->Object().Position(), center) < kReach;
    face->SetEnabled(!isNear || (along(ball->Object()) > -kTouching) == (along(eye->Object()) > 0));
}

void PorTaLV::RememberSpawn() {
    isInAtSpawn = isIn;
    if (const RunShell* shell = RunShell::Current()) skyAtSpawn = shell->SkyShown();
}

void PorTaLV::OnStateChanged() {
    // A ball that fell beyond the portal came back through it as the world it had left: the sky was turned inside
    // out for the rest of the run.
    const bool respawns =
        Game::gameState == GameState::SpawningForReset || Game::gameState == GameState::SpawningForRestart;
    if (!respawns || isIn == isInAtSpawn) return;
    isIn = isInAtSpawn;
    LoadPortal();
    if (RunShell* shell = RunShell::Current(); shell && skyAtSpawn >= 0) shell->ShowSky(skyAtSpawn);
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
