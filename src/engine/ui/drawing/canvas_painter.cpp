/*
 * Walks a canvas and gathers the triangles of its visible graphics in one draw list. A graphic
 * fills mesh_ in its object's own space, modifiers change it there, and then it is tinted, moved
 * to canvas space, clipped and cut into triangles for list_. Paint sets the canvas-wide fields
 * first, since the later steps read them. mesh_, corners_ and fan_ are scratch space that the next
 * graphic or polygon overwrites.
 */
#include "engine/ui/drawing/canvas_painter.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/drawing/atlas.h"
#include "engine/ui/graphic.h"

namespace orb {

const DrawList& CanvasPainter::Paint(const Canvas& canvas) {
    isInWorld_ = canvas.mode == CanvasMode::World;
    // An overlay's canvas space is already in pixels, so a node's matrix alone gives its pixel
    // scale. In the world the canvas's factor has to be multiplied in.
    canvasToPixels_ = isInWorld_ ? canvas.ScaleFactor() : 1;
    restingScale_ = isInWorld_ ? 1 : canvas.ScaleFactor();
    // The empty rect makes HidesScreen answer false for the other modes.
    screen_ = canvas.mode == CanvasMode::Overlay ? Rect{{0, 0}, canvas.PixelSize()} : Rect{};
    // The pictures that the canvas shows for the first time are rasterised together, and it is painted again.
    Atlas& atlas = Atlas::Get();
    atlas.Gather();
    try {
        PaintAll(canvas);
    } catch (...) {
        // Gathering has to end on a throw too, or the atlas would still be gathering when the next
        // paint begins.
        atlas.StopGathering();
        throw;
    }
    if (atlas.PaintGathered()) PaintAll(canvas);
    // Or it would hold on to the last graphic's texture.
    mesh_.Clear();
    return list_;
}

void CanvasPainter::PaintAll(const Canvas& canvas) {
    list_.Clear();
    WalkCanvas(canvas, [&](const CanvasNode& node) {
        for (const Graphic* graphic : node.object->GetAll<Graphic>()) {
            if (graphic->IsEnabled() && graphic->color.a > 0) PaintGraphic(*graphic, node);
        }
    });
}

void CanvasPainter::Forget() {
    list_.Clear();
    mesh_.Clear();
}

void CanvasPainter::PaintGraphic(const Graphic& graphic, const CanvasNode& node) {
    // Tests the reach and not the rect, as a graphic may paint beyond its rect.
    if (node.VisiblePart(graphic.Reach(node.rect)).IsEmpty()) return;
    // The longer axis decides: an object stretched 3 by 1 is painted for scale 3, so it has enough
    // pixels both ways.
    const float scale = std::max(length(Vector3(node.toCanvas[0])), length(Vector3(node.toCanvas[1])));

    mesh_.Clear();
    graphic.Paint({node.rect, scale * canvasToPixels_, restingScale_, node.alpha, node.grey, isInWorld_}, mesh_);
    if (mesh_.IsEmpty()) return;
    for (const MeshModifier* modifier : node.object->GetAll<MeshModifier>()) {
        if (modifier->IsEnabled()) modifier->ModifyMesh(node.rect, mesh_);
    }
    MoveToCanvas(node);
    // The clip is in canvas space, so it can't be applied before the move.
    if (node.clip) mesh_.Clip(*node.clip);
    Submit(graphic.additive ? DrawBlend::Additive : DrawBlend::Normal);
    if (HidesScreen(graphic, node)) list_.hidesScreen = true;
}

bool CanvasPainter::HidesScreen(const Graphic& graphic, const CanvasNode& node) const {
    // IsOpaque speaks for full alpha alone, so the graphic's own alpha and its groups' are checked
    // here.
    if (screen_.IsEmpty() || !graphic.IsOpaque() || graphic.additive || graphic.color.a < 1 || node.alpha < 1) {
        return false;
    }
    const Matrix4 matrix = node.pressing * node.toCanvas;
    // Turned, its bounding rect would claim corners that it does not cover.
    if (matrix[0].y != 0 || matrix[1].x != 0) return false;
    const Rect painted = node.rect.Transformed(matrix);
    const Rect covered = node.clip ? painted.Intersection(*node.clip) : painted;
    return glm::all(glm::lessThanEqual(covered.min, screen_.min)) &&
           glm::all(glm::greaterThanEqual(covered.Max(), screen_.Max()));
}

void CanvasPainter::MoveToCanvas(const CanvasNode& node) {
    const Matrix4 matrix = node.pressing * node.toCanvas;
    const Color tint = (kWhite * node.brightness).WithAlpha(node.alpha);
    for (UiVertex& vertex : mesh_.Vertices()) {
        vertex.position = Vector2(TransformPoint(matrix, Vector3(vertex.position, 0)));
        vertex.color = (node.grey ? Greyed(vertex.color) : vertex.color) * tint;
    }
}

void CanvasPainter::Submit(DrawBlend blend) {
    for (const UiMesh::Polygon& polygon : mesh_.Polygons()) {
        corners_.clear();
        for (const UiVertex& vertex : mesh_.Vertices().subspan(polygon.first, polygon.count)) {
            // Premultiplied last, once the tint has settled the final alpha.
            corners_.push_back({Vector3(vertex.position, 0), vertex.uv, Premultiplied(vertex.color)});
        }
        fan_.clear();
        // Five corners give 0-1-2, 0-2-3 and 0-3-4; fewer than three give nothing. The indices
        // count from this polygon's first corner, as corners_ holds just this polygon.
        for (uint32_t i = 2; i < polygon.count; ++i) fan_.insert(fan_.end(), {0, i - 1, i});
        list_.AddTriangles({.texture = polygon.texture, .blend = blend}, corners_, fan_);
    }
}

}  // namespace orb
