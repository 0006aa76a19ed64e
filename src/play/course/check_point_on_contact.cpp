/*
 * Moves the spawn point to a stored pose some time after the ball enters the trigger. Initialize
 * arms it; an entry then starts a routine that waits out the delay and after that any flight,
 * before it calls Activate. A ball reset or the level's end during the wait clears willActivate,
 * and the routine ends without effect.
 */
#include "play/course/check_point_on_contact.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "play/ball/ball_behaviour.h"
#include "play/course/level_controller.h"
#include "play/course/level_end.h"
#include "play/run/game.h"

namespace orb {

void CheckPointOnContact::OnCreate() {
    LevelController::LevelReadyEvent.SubscribeOwn(this, &CheckPointOnContact::Initialize);
    BallBehaviour::BallResetEvent.Subscribe(this, [this] { willActivate = false; });
    LevelEnd::LevelEndEnterEvent.Subscribe(this, [this](SceneObject&) { willActivate = false; });
}

void CheckPointOnContact::OnFirstFrame() {
    if (auto* renderer = Object().Get<MeshRenderer>()) renderer->DestroyNow();
    if (!BallBehaviour::GetInstance()) Object().Require<Collider>().SetEnabled(false);
}

void CheckPointOnContact::Initialize() {
    Arm();
    if (spawnPointObject) spawnPointObject->Destroy();
}

void CheckPointOnContact::OnTriggerEnter(Collider& other) {
    if (isActive && BallBehaviour::IsBall(other)) StartRoutine(ActivateCO());
}

Routine CheckPointOnContact::ActivateCO() {
    willActivate = true;
    if (useDelay) co_await Seconds{activationDelay};
    while (Game::ballAirborne()) co_await NextFrame{};
    // Several entries can leave several routines waiting; the exchange lets the first through and
    // clears the flag for the rest.
    if (std::exchange(willActivate, false)) Activate();
}

void CheckPointOnContact::Activate() {
    MoveSpawnPointHere();
    Game::FireCheckpointActivatedEvent(checkPointNumber);
}

}  // namespace orb
