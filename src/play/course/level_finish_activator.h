#pragma once

#include <optional>

#include "engine/anim/tween.h"
#include "engine/render/material.h"
#include "play/course/level_controller.h"
#include "play/layers.h"

namespace orb {

/// A button in the level, on a trigger, that must be pressed for the finish to open.
class LevelFinishActivator final : public Component {
public:
    static inline LevelEvent LevelFinishActivatorOnEvent;
    static void LevelFinishActivatorOn(SceneObject& level) { LevelFinishActivatorOnEvent.Raise(level); }

    LayerBits interactionLayer = LayerBits::Of({layer::kBall});  ///< What can press it.
    Ref<SceneObject> buttonBody;
    MaterialPtr materialActivated;
    MaterialPtr materialDeactivated;
    Vector3 activatedScale{1.4f, 1.4f, 0.75f};

    bool isActivated = false;

    /// Arms it.
    void Activate() { isActive = true; }
    void ActivateInstant();

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void OnLevelReady();
    void OnWorldReset();
    void RecordInitialState();
    void SetPressed(bool pressed);
    void ActivateAnimated();
    void DeactivateInstant();
    void PlayActivationSound();
    void ShowMaterial(const MaterialPtr& material);

    bool isActive = false;
    std::optional<Vector3> initialMovingPartScale;
    Tween press;
};

/// A part that tips over, and changes its look, when told that its activator was pressed.
class LevelFinishActivatorPart final : public Component {
public:
    MaterialPtr materialActivated;
    MaterialPtr materialDeactivated;
    float speed = 180;  ///< Degrees a second.

    void ActivatePart() { TipTo(true); }
    void DeactivatePart() { TipTo(false); }
    void ActivatePartDelayed(float delay) { CallAfter(delay, &LevelFinishActivatorPart::ActivatePart); }

    void OnFrame() override;

private:
    void TipTo(bool isActivated);

    std::optional<Quaternion> initRotation;
    bool activated = false;
    bool dormant = true;
};

}  // namespace orb
