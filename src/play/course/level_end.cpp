/*
 * Keeps track of whether a finish is open and ends the run when the ball enters it. Events only
 * set a flag, and the next frame works the state out again from the activators that were collected
 * when the level became ready. The gate trigger passes ball contacts on to the finish, which
 * raises an event carrying its own object.
 */
#include "play/course/level_end.h"

#include "engine/anim/object_tweens.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/scene_camera.h"
#include "foundation/sound/audio.h"
#include "play/ball/ball_behaviour.h"
#include "play/camera/orbit_camera.h"
#include "play/course/level_controller.h"
#include "play/course/level_finish_activator.h"
#include "play/run/game.h"
#include "play/run/run_shell.h"

namespace orb {

void LevelEnd::FinishAt(SceneObject& finish, float pullBackSeconds) {
    constexpr float kPulledBack = -15;
    Audio::PlaySoundLevelFinish();
    Game::gameState = GameState::Finished;
    if (RunShell::Current()) {
        tween::MoveLocal(OrbitCamera::Instance().camera->Object(), tween::Axis::Z, kPulledBack, pullBackSeconds);
    }
    FireLevelEndEnter(finish);
}

void LevelEnd::OnFirstFrame() {
    // Neither subscription below is limited to this level. An event from another one only costs a
    // further pass over this finish's own activators.
    const auto recompute = [this](SceneObject&) { updateActiveState = true; };
    LevelController::LevelReadyEvent.SubscribeOwn(this, &LevelEnd::OnLevelReady);
    LevelController::LevelFinishResetEvent.Subscribe(this, recompute);
    LevelFinishActivator::LevelFinishActivatorOnEvent.Subscribe(this, recompute);
}

void LevelEnd::OnLevelReady() {
    // The search starts at the parent, so that buttons beside the finish are found and not just
    // those below it. Without a parent it covers the finish's own tree.
    SceneObject& surroundings = Object().Parent() ? *Object().Parent() : Object();
    const auto found = surroundings.GetAllInTree<LevelFinishActivator>();
    activators.assign(found.begin(), found.end());
    updateActiveState = true;
}

void LevelEnd::OnFrame() {
    if (updateActiveState) UpdateActiveState();
}

void LevelEnd::UpdateActiveState() {
    updateActiveState = false;
    // An empty reference counts as pressed. With no activators the finish is open, since all_of is
    // true for an empty list.
    isActive =
        std::ranges::all_of(activators, [](const auto& activator) { return !activator || activator->isActivated; });
}

int LevelEnd::ActivatorsLeft() const {
    return static_cast<int>(
        std::ranges::count_if(activators, [](const auto& activator) { return activator && !activator->isActivated; }));
}

void LevelEnd::ActivateAllActivators() {
    for (const auto& activator : activators) {
        if (activator) activator->ActivateInstant();
    }
    // Instant activation raises no event that would set the flag, so the state is worked out here.
    UpdateActiveState();
}

void LevelEnd::OnLevelEndTriggerEnter() {
    if (Game::IsPlaying() && isActive) FinishAt(Object(), 2);
}

void LevelEnd::OnLevelEndTriggerStay() {
    if (!Game::IsPlaying() || !isActive) return;
    Audio::PlaySoundLevelFinish();
    FireLevelEndEnter(Object());
}

void LevelGateTrigger::OnFirstFrame() {
    if (auto* renderer = Object().Get<MeshRenderer>()) renderer->DestroyNow();
}

void LevelGateTrigger::OnTriggerEnter(Collider& other) {
    if (!BallBehaviour::IsBall(other)) return;
    lvend->isActive = true;
    lvend->OnLevelEndTriggerEnter();
}

void LevelGateTrigger::OnTriggerStay(Collider& other) {
    if (!BallBehaviour::IsBall(other)) return;
    if (auto* finish = Object().GetInParents<LevelEnd>()) finish->OnLevelEndTriggerStay();
}

}  // namespace orb
