#pragma once

#include <functional>
#include <optional>

#include "engine/core/geometry.h"

namespace orb {

class Canvas;
class SceneObject;

/// An object of a canvas, with all that it inherits from the objects above it.
struct CanvasNode {
    SceneObject* object = nullptr;
    Rect rect;  ///< In the object's own space.
    Matrix4 toCanvas;
    std::optional<Rect> clip;  ///< In canvas space.
    float alpha = 1;
    bool blocksRaycasts = true;

    /// What the buttons above do to its look, though not to where it is hit.
    Matrix4 pressing;
    float brightness = 1;
    bool grey = false;

    /// The box around what the masks and the screen leave of a part of the object, in canvas space.
    Rect VisiblePart(const Rect& local) const;
    /// From canvas space to the object's own; nowhere when the object is scaled to nothing or seen edge on.
    std::optional<Vector2> ToLocal(Vector2 canvasPoint) const;
};

/// Visits, in drawing order, the objects with a rect that are active and not faded out.
void WalkCanvas(const Canvas& canvas, const std::function<void(const CanvasNode&)>& visit);

/// The point of the plane z = 0 that `matrix` takes to `point`, seen along z.
std::optional<Vector2> Unproject(const Matrix4& matrix, Vector2 point);

}  // namespace orb
