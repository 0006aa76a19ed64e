#pragma once

#include <vector>

#include "engine/render/material.h"
#include "level/elements/level_element.h"

namespace orb {

class BoxCollider;
class MeshRenderer;

/// A platform that greys out and vanishes after the ball first touches it, and is back at every respawn.
class PlatformTemporary final : public Component {
public:
    float fadeTime = 2;

    void SetFadeTime(float duration) { fadeTime = duration; }
    /// Starts the fade, unless it is under way.
    void Activate();
    void Disappear();
    void Reset();
    void OnBallReset() { Reset(); }
    void OnWorldReset() { Reset(); }

    void OnFirstFrame() override;
    void OnStep() override;
    void OnContactBegin(const Collision& collision) override;

private:
    void SetSolid(bool solid);
    /// 1 is its own colours, 0 grey.
    void ShowColors(float share);

    Ref<BoxCollider> theCollider;
    Ref<MeshRenderer> theRenderer;
    std::vector<MaterialPtr> originalMaterials;
    ElementClock clock;
    bool running = false;
    float startTime = 0;
};

}  // namespace orb
