/*
 * Lets the ball pass a checkpoint once during play: the spawn point moves, the look changes, and
 * the player is rewarded. Initialize arms it when the level is ready and shows it as not passed; a
 * world reset does only the latter and keeps the stored pose. Passing by ball and by SkipPoint
 * both end in Pass, whose isActivated bars another entry until Deactivate.
 */
#include "play/course/checkpoint_instant.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/events/event_controller.h"
#include "foundation/events/event_manager.h"
#include "foundation/sound/audio.h"
#include "play/ball/ball_behaviour.h"
#include "play/course/level_controller.h"
#include "play/run/game.h"
#include "play/run/run_shell.h"

namespace orb {
namespace {

constexpr int kFullLives = 5;
constexpr float kRingPeriod = 0.4f;

// A life is added only below five, so 4 becomes 5 and 5 stays; the level_spin flag holds back the
// text but not the life.
void RewardPlayer(RunShell& shell) {
    if (!shell.Flags().level_spin) shell.PopText("checkpoint");
    if (shell.Record().live >= kFullLives) return;
    ++shell.Record().live;
    shell.RefreshLives();
}

}  // namespace

void CheckpointInstant::OnCreate() {
    EventManager::WorldResetEvent.Subscribe(this, &CheckpointInstant::Deactivate);
    LevelController::LevelReadyEvent.SubscribeOwn(this, &CheckpointInstant::Initialize);
}

void CheckpointInstant::Initialize() {
    Arm();
    Deactivate();
}

void CheckpointInstant::OnTriggerEnter(Collider& other) {
    if (!isActive || isActivated || !BallBehaviour::IsBall(other) || !Game::IsPlaying()) return;
    Activate();
    ++Game::Instance().count_checkpoint;
    EventController::Instance().Notify(EventList::ReachingCheckpoint);
}

void CheckpointInstant::Activate() {
    MoveSpawnPointHere();
    SetActivated();
    Pass();
}

// Gives the same sound, reward and event as a real pass, but leaves the spawn point where it is.
void CheckpointInstant::SkipPoint() {
    ShowPassed(true);
    Pass();
}

void CheckpointInstant::Pass() {
    isActivated = true;
    Audio::PlaySoundCheckpoint();
    if (RunShell* shell = RunShell::Current()) RewardPlayer(*shell);
    Game::FireCheckpointActivatedEvent(checkPointNumber);
}

void CheckpointInstant::Deactivate() {
    isActivated = false;
    SetNotActivated();
}

void CheckpointInstant::SetActivated() {
    ShowPassed(true);
    StopBodyRingAnimation();
}

void CheckpointInstant::SetNotActivated() {
    ShowPassed(false);
    StartBodyRingAnimation();
}

void CheckpointInstant::ShowPassed(bool passed) {
    Object().Require<Collider>().SetEnabled(!passed);
    mesh->materials = passed ? list_maton : list_matoff;
    for (const auto& part : alike) part->materials = mesh->materials;
    if (par1) par1->SetActive(!passed);
    if (par2) par2->SetActive(passed);
}

void CheckpointInstant::StartBodyRingAnimation() {
    // Killed first, so that a reset while the ring still pulses doesn't leave two tweens setting
    // the same alpha.
    StopBodyRingAnimation();
    if (!bodyRingRenderer) return;
    // Alpha climbs from 0.45 to 0.9 in 0.4 seconds and returns in the next 0.4, so a full pulse
    // takes 0.8.
    ringPulse = Tween::FromTo(
                    this, [this](float alpha) { UpdateRingAlpha(alpha); }, 0.45f, 0.9f, kRingPeriod)
                    .SetEase(Ease::InOutSine)
                    .SetLoops(kForever, Loop::Yoyo);
}

void CheckpointInstant::StopBodyRingAnimation() {
    ringPulse.Kill();
}

void CheckpointInstant::UpdateRingAlpha(float alpha) {
    bodyRingRenderer->OwnMaterial().SetColor("_TintColor", ringInitColor.WithAlpha(alpha));
}

}  // namespace orb
