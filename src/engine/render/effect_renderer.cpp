/*
 * Derives the drawing style of effects from the first material, or from one shared plain material
 * when there is none.
 */
#include "engine/render/effect_renderer.h"

namespace orb {

const Material& EffectRenderer::Look() const {
    static const Material plain;
    return materials.empty() || !materials.front() ? plain : *materials.front();
}

DrawStyle EffectRenderer::Style() const {
    return {.texture = Look().texture,
            .blend = Look().blend == Blend::Additive ? DrawBlend::Additive : DrawBlend::Normal};
}

}  // namespace orb
