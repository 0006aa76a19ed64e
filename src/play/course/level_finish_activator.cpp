/*
 * Takes a button from being armed, when its level is ready, through a press to its release on a
 * world reset. A touch sets the pressed state at once, while the new material and the event wait
 * for the end of the scale tween; the instant path has no tween, sound or event. A separate part
 * tips towards its angle frame by frame and sleeps once it is there.
 */
#include "play/course/level_finish_activator.h"

#include "engine/anim/object_tweens.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"
#include "foundation/events/event_manager.h"
#include "foundation/sound/audio.h"
#include "foundation/utils/objects.h"

namespace orb {

void LevelFinishActivator::OnCreate() {
    LevelController::LevelReadyEvent.SubscribeOwn(this, &LevelFinishActivator::OnLevelReady);
    LevelController::LevelFinishedBeforeEvent.SubscribeOwn(this, &LevelFinishActivator::ActivateInstant);
    EventManager::WorldResetEvent.Subscribe(this, &LevelFinishActivator::OnWorldReset);
}

void LevelFinishActivator::OnLevelReady() {
    Activate();
    RecordInitialState();
}

void LevelFinishActivator::RecordInitialState() {
    // A button that is already pressed has the pressed scale, which must not be stored as the one
    // to return to.
    if (!isActivated) initialMovingPartScale = buttonBody->LocalScale();
}

void LevelFinishActivator::OnTriggerEnter(Collider& other) {
    if (!isActive || isActivated || !Utils::IsInLayerMask(other.Object(), interactionLayer)) return;
    SetPressed(true);
    ActivateAnimated();
    PlayActivationSound();
}

void LevelFinishActivator::OnWorldReset() {
    SetPressed(false);
    DeactivateInstant();
}

void LevelFinishActivator::SetPressed(bool pressed) {
    isActivated = pressed;
    Object().Require<Collider>().SetEnabled(!pressed);
}

void LevelFinishActivator::ActivateAnimated() {
    press = tween::Scale(*buttonBody, activatedScale, 0.2f).SetEase(Ease::Linear).OnComplete([self = Ref(this)] {
        self->ShowMaterial(self->materialActivated);
        LevelFinishActivatorOn(self->Object().Root());
    });
}

void LevelFinishActivator::ActivateInstant() {
    SetPressed(true);
    buttonBody->SetLocalScale(activatedScale);
    ShowMaterial(materialActivated);
}

void LevelFinishActivator::DeactivateInstant() {
    // A press still under way would go on scaling the button, then show the pressed material and
    // raise the event after the reset.
    press.Kill();
    if (initialMovingPartScale) buttonBody->SetLocalScale(*initialMovingPartScale);
    ShowMaterial(materialDeactivated);
}

void LevelFinishActivator::PlayActivationSound() {
    auto& source = Object().GetOrAdd<SoundSource>();
    source.spatialBlend = 1;
    source.spread = 360;
    Audio::PlaySoundGameButton(&source);
}

void LevelFinishActivator::ShowMaterial(const MaterialPtr& material) {
    buttonBody->Require<MeshRenderer>().materials = {material};
}

void LevelFinishActivatorPart::TipTo(bool isActivated) {
    // Taken on the first tip only, so that later targets start from the rest pose and do not add
    // up.
    if (!initRotation) initRotation = Object().Rotation();
    activated = isActivated;
    dormant = false;
}

void LevelFinishActivatorPart::OnFrame() {
    constexpr float kTipAngle = 15;
    if (dormant) return;
    const Quaternion target = *initRotation * Euler(activated ? kTipAngle : 0, 0, 0);
    // The dot product is the cosine of half the angle between the two, so the limit is about 0.16
    // degrees. A quaternion and its negative are the same rotation, hence the absolute value.
    dormant = std::abs(dot(Object().Rotation(), target)) > 0.999999f;
    if (dormant) {
        Object().Require<MeshRenderer>().materials = {activated ? materialActivated : materialDeactivated};
    } else {
        Object().SetRotation(RotateTowards(Object().Rotation(), target, speed * Time::Delta()));
    }
}

}  // namespace orb
