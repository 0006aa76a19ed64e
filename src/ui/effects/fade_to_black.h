#pragma once

#include "engine/anim/tween.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace orb {

class MeshRenderer;

/// Fades the quad on its object in and out, in front of the scene.
class FadeToBlack final : public Component {
public:
    /// The one on the object "FadeToBlack", which is made as a black quad if there is none.
    static FadeToBlack* GetInstance();

    void FadeIn(float duration, Ease ease) { FadeTo(1, duration, ease); }
    void FadeOut(float duration, Ease ease) { FadeTo(0, duration, ease); }
    void SetAlpha(float newAlpha);

    void OnCreate() override;

private:
    void FadeTo(float target, float duration, Ease ease);

    float alpha = 0;
    Tween tweenAlpha;
    Color initColor;
    Ref<MeshRenderer> renderer;
};

}  // namespace orb
