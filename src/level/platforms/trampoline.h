#pragma once

#include <optional>

#include "engine/anim/tween.h"
#include "engine/scene/scene_object.h"

namespace orb {

/// On the unseen trigger above a pad: launches the ball along its own y axis, and leaves its sideways motion alone.
class Trampoline final : public Component {
public:
    float force = 10;             ///< The speed of the launch.
    Ref<SceneObject> trampoline;  ///< The pad that is seen.

    void SetForce(float newForce) { force = newForce; }

    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void PlaySound();
    void DoAnimation();

    std::optional<float> trampolineInitialY;
    Sequence animationSeq;
};

}  // namespace orb
