/*
 * Drives the alpha of one quad's material by a single tween and remembers the last alpha, so that
 * a new fade starts where the old one stopped.
 */
#include "ui/effects/fade_to_black.h"

#include "engine/assets/primitives.h"
#include "engine/render/mesh_renderer.h"
#include "play/named_instance.h"

namespace orb {

FadeToBlack* FadeToBlack::GetInstance() {
    constexpr const char* kName = "FadeToBlack";
    if (FadeToBlack* existing = NamedInstance<FadeToBlack>(kName)) return existing;
    SceneObject& quad = Scene::Create(kName);
    const MaterialPtr black = MakeMaterial({.color = kBlack, .lit = false, .hazy = false, .blend = Blend::Alpha});
    // The renderer has to be added before the FadeToBlack, whose OnCreate requires it.
    quad.Add<MeshRenderer>(Primitives::Quad(), black).castShadows = false;
    return &quad.Add<FadeToBlack>();
}

void FadeToBlack::OnCreate() {
    renderer = Object().Require<MeshRenderer>();
    initColor = renderer->OwnMaterial().color;
    renderer->SetEnabled(false);
}

void FadeToBlack::FadeTo(float target, float duration, Ease ease) {
    // Killed before the comparison: a fade-out called while a fade-in still stands at alpha 0
    // returns early, but must stop that fade-in.
    tweenAlpha.Kill();
    if (alpha == target) return;
    const auto show = [this](float value) { SetAlpha(value); };
    tweenAlpha = Tween::FromTo(this, show, alpha, target, duration).SetEase(ease);
}

void FadeToBlack::SetAlpha(float newAlpha) {
    alpha = newAlpha;
    renderer->SetEnabled(alpha != 0);
    renderer->OwnMaterial().color = initColor.WithAlpha(alpha);
}

}  // namespace orb
