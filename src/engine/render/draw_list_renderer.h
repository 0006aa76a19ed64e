#pragma once

#include <functional>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace orb {

/// Shows a draw list, such as a canvas's. Several are painted by `sortingOrder`.
class DrawListRenderer final : public Renderer {
public:
    enum class Mode {
        Overlay,  ///< Over everything on the screen. The list is in the screen's pixels.
        Camera,   ///< Across the picture of `camera`, in that picture's pixels. With no camera, an overlay.
        World,    ///< For every camera that sees its layer. The list is in the space of its object.
    };

    Mode mode = Mode::Overlay;
    Ref<SceneCamera> camera;
    float planeDistance = 1;  ///< In camera mode, whatever is nearer than this hides the list.
    /// Gives the list for a picture of this size in pixels. It is called only when one is drawn, and must not
    /// make, destroy, enable or disable anything.
    std::function<const DrawList&(Vector2 targetSize)> build;
    /// In world mode, a box in its object's space around all that the list may hold. A camera that cannot see the
    /// box does not build the list, which would otherwise paint a sign beside the camera at a huge size. The
    /// `clearance` is measured from it.
    std::function<Bounds()> reach;

    bool IsOverlay() const { return mode == Mode::Overlay || (mode == Mode::Camera && !camera); }

    void OnEnable() override;
    void OnDisable() override;
    bool IsSeenBy(const SceneCamera& viewer) const override;
    void Submit(RenderQueue& queue) override;

private:
    EnabledEntry<DrawListRenderer> entry_;
};

}  // namespace orb
