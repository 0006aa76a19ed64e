#pragma once

#include "content/kit/theme.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace orb::kit {

/// A sky in one tone, of any shape: a gradient, a slowly drifting pattern and a bank of clouds.
class SkyBackdrop final : public Graphic {
public:
    explicit SkyBackdrop(const Tone& tone) : tone(tone) { raycastTarget = true; }

    Tone tone;

    void Paint(const PaintContext& context, UiMesh& mesh) const override;
    bool IsOpaque() const override { return tone.light.a >= 1 && tone.dark.a >= 1; }

private:
    void PaintGradient(const Rect& rect, UiMesh& mesh) const;
    void PaintPattern(const PaintContext& context, UiMesh& mesh) const;
    void PaintClouds(const PaintContext& context, UiMesh& mesh) const;

    Sprite star{"effects/sparkle"};
    Sprite clouds{"effects/clouds"};
};

}  // namespace orb::kit
