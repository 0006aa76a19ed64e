#pragma once

#include "engine/render/particle_simulation.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace orb {

/// Particles on a canvas: sparkles, confetti, snow. They start from the object's pivot, move with the object, and
/// are ordered, masked and faded like any graphic. Lengths are canvas units, and they run on real time.
class UiParticles final : public Graphic, public ParticleSimulation {
public:
    UiParticles();

    Sprite sprite;  ///< None gives plain rectangles.
    bool playOnEnable = false;

    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override;
    void Paint(const PaintContext& context, UiMesh& mesh) const override;
    Rect Reach(const Rect& rect) const override;
};

}  // namespace orb
