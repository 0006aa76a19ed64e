#pragma once

#include <vector>

#include "engine/anim/tween.h"
#include "engine/render/material.h"
#include "play/course/checkpoint.h"

namespace orb {

class MeshRenderer;

/// A gate that moves the spawn point the moment the ball rolls through its trigger, and shows that it has.
class CheckpointInstant final : public Checkpoint {
public:
    Ref<MeshRenderer> mesh;
    /// Parts drawn apart from `mesh`, each within its own bounds, which look as it does.
    std::vector<Ref<MeshRenderer>> alike;
    std::vector<MaterialPtr> list_matoff;  ///< The look of `mesh` while it waits,
    std::vector<MaterialPtr> list_maton;   ///< and once it is passed.
    Ref<SceneObject> par1;                 ///< Shown while it waits.
    Ref<SceneObject> par2;                 ///< Shown once it is passed.
    Ref<MeshRenderer> bodyRingRenderer;
    Color ringInitColor;

    bool IsActivated() const { return isActivated; }

    void Initialize();
    void Activate();
    /// Counts it as passed without moving the spawn point.
    void SkipPoint();
    void Deactivate();
    void UpdateRingAlpha(float alpha);

    void OnCreate() override;
    void OnFirstFrame() override { Initialize(); }
    void OnTriggerEnter(Collider& other) override;

private:
    void Pass();
    void SetActivated();
    void SetNotActivated();
    void ShowPassed(bool passed);
    void StartBodyRingAnimation();
    void StopBodyRingAnimation();

    bool isActivated = false;
    Tween ringPulse;
};

}  // namespace orb
