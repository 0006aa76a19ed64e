#pragma once

#include "engine/core/color.h"
#include "engine/ui/rect_transform.h"

namespace orb {

class UiMesh;

/// What a graphic is told when it is drawn.
struct PaintContext {
    Rect rect;               ///< In the object's own space.
    float pixelScale = 1;    ///< Pixels to one of the object's units, right now.
    float restingScale = 1;  ///< The same if nothing between it and its canvas were scaled.
    float groupAlpha = 1;    ///< What its canvas groups will multiply in.
    bool grey = false;       ///< It is part of a disabled button.
    bool inWorld = false;    ///< Its canvas stands in the world, so its size changes as the camera moves.
};

/// Something that a canvas draws: parents before children, and siblings in order. It is painted anew for every
/// drawn frame, so its fields can simply be assigned. Disabling the component hides it.
class Graphic : public UiComponent {
public:
    Color color = kWhite;
    /// Whether its rect takes the pointer, and so shields what lies behind it.
    bool raycastTarget = false;
    /// Adds its light to what is behind it, for glows and sparkles.
    bool additive = false;

    virtual void Paint(const PaintContext& context, UiMesh& mesh) const = 0;
    /// A box around all that it paints, given its rect. It is not painted while that is out of sight.
    virtual Rect Reach(const Rect& rect) const { return rect; }
    /// Whether, at full alpha, it paints every pixel of its rect opaque.
    virtual bool IsOpaque() const { return false; }
};

/// Draws nothing, but takes the pointer: an input blocker, or more room in which to hit the button above it.
class HitArea : public Graphic {
public:
    HitArea() { raycastTarget = true; }

    void Paint(const PaintContext&, UiMesh&) const override {}
};

/// Changes the vertices of the graphics on its object each time they are painted.
class MeshModifier : public UiComponent {
public:
    virtual void ModifyMesh(const Rect& rect, UiMesh& mesh) const = 0;
};

/// Fades or switches off everything from its object down. At alpha 0 nothing is drawn and nothing can be hit.
class CanvasGroup final : public UiComponent {
public:
    float alpha = 1;
    bool interactable = true;    ///< False: controls ignore the pointer, but look the same and still shield.
    bool blocksRaycasts = true;  ///< False: the pointer passes through.
};

/// Shows, and lets the pointer reach, only that part of its object's descendants which lies in its rect. A mask
/// that is turned clips to the upright box around it.
class RectMask final : public UiComponent {};

}  // namespace orb
