#pragma once

#include "engine/render/draw_list.h"
#include "engine/ui/ui_mesh.h"

namespace orb {

class Canvas;
struct CanvasNode;
class Graphic;

/// Turns a canvas into triangles. Masks are applied to the geometry, so they do not cost draw calls.
class CanvasPainter {
public:
    /// The list is in canvas space, and good until the next call.
    const DrawList& Paint(const Canvas& canvas);
    /// Lets go of the last list, and so of the textures that it draws with.
    void Forget();

private:
    void PaintAll(const Canvas& canvas);
    void PaintGraphic(const Graphic& graphic, const CanvasNode& node);
    bool HidesScreen(const Graphic& graphic, const CanvasNode& node) const;
    void MoveToCanvas(const CanvasNode& node);
    void Submit(DrawBlend blend);

    float canvasToPixels_ = 1;
    float restingScale_ = 1;
    bool isInWorld_ = false;
    Rect screen_;  ///< In canvas space, when the canvas lies over the whole screen.
    DrawList list_;

    // Kept for their memory.
    UiMesh mesh_;
    std::vector<DrawVertex> corners_;
    std::vector<uint32_t> fan_;
};

}  // namespace orb
