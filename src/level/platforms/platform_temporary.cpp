/*
 * Times a fade from the ball's first touch, dimming the materials at each step, then switches off
 * collider and renderer. SetSolid serves both the vanishing and the return and clears the running
 * flag, so a reset in mid-fade also ends the fade.
 */
#include "level/platforms/platform_temporary.h"

#include "engine/physics/collision.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/events/event_manager.h"
#include "play/ball/ball_behaviour.h"
#include "play/run/game.h"

namespace orb {
namespace {

constexpr Color finalColor{0.28f, 0.28f, 0.28f, 1};
constexpr float kLeastColorShare = 0.25f;

}  // namespace

void PlatformTemporary::OnFirstFrame() {
    theCollider = Object().Require<BoxCollider>();
    theRenderer = Object().Require<MeshRenderer>();
    originalMaterials = theRenderer->materials;
    BallBehaviour::BallResetEvent.Subscribe(this, &PlatformTemporary::OnBallReset);
    EventManager::WorldResetEvent.Subscribe(this, &PlatformTemporary::OnWorldReset);
}

void PlatformTemporary::OnContactBegin(const Collision& collision) {
    if (BallBehaviour::IsBall(collision.collider)) Activate();
}

void PlatformTemporary::Activate() {
    // A clock below zero counts as zero: touched at -0.5, the platform vanishes when the clock
    // reads fadeTime, not half a second sooner.
    if (!std::exchange(running, true)) startTime = std::max(clock.Now(), 0.0f);
}

void PlatformTemporary::OnStep() {
    clock.Tick();
    if (!running || Game::IsLevelLoading()) return;
    const float elapsed = clock.Now() - startTime;
    // With a fadeTime of 2, one second in gives a share of 0.625.
    elapsed >= fadeTime ? Disappear() : ShowColors(Lerp(1.0f, kLeastColorShare, elapsed / fadeTime));
}

void PlatformTemporary::Disappear() {
    SetSolid(false);
}

void PlatformTemporary::Reset() {
    SetSolid(true);
    theRenderer->materials = originalMaterials;
}

void PlatformTemporary::SetSolid(bool solid) {
    running = false;
    theCollider->SetEnabled(solid);
    theRenderer->SetEnabled(solid);
}

void PlatformTemporary::ShowColors(float share) {
    for (size_t slot = 0; slot < originalMaterials.size(); ++slot) {
        Material& material = theRenderer->OwnMaterial(slot);
        material.SetFloat("_Saturation", share);
        // The saved materials must keep their own colours, since this blend and Reset both start
        // from them.
        material.SetColor("_Color", Lerp(finalColor, originalMaterials[slot]->color, share));
    }
}

}  // namespace orb
