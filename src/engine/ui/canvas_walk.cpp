/*
 * Walks a canvas's objects depth first, parents before children, and gives the visitor a node that
 * holds what the ancestors add up to, such as alpha, clip and button look. Walker carries that
 * state down by value, so siblings do not affect each other, and ToLocal reverses a node's matrix
 * through Unproject.
 */
#include "engine/ui/canvas_walk.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace orb {
namespace {

/// Less than this changes no pixel.
constexpr float kFaintest = 0.002f;

void ApplyButton(const Button& button, CanvasNode& node) {
    node.grey |= !button.interactable && button.greyWhenDisabled;
    const float depth = button.PressDepth();
    if (depth == 0) return;
    const Vector3 center = TransformPoint(node.toCanvas, Vector3(node.rect.Center(), 0));
    const float scale = Lerp(1.0f, button.pressedScale, depth);
    // Scales about the centre: with the centre at x = 100 and a scale of 0.93 the shift is 7, and
    // 100 * 0.93 + 7 is 100 again.
    node.pressing *= Compose(center * (1 - scale), {}, Vector3(scale));
    // Clamped, unlike the scale, so that springing back below 0 does not change the brightness.
    node.brightness *= Lerp(1.0f, button.pressedBrightness, Clamp01(depth));
}

struct Walker {
    const Matrix4 worldToCanvas;
    const std::function<void(const CanvasNode&)>& visit;

    /// `node` comes as the parent left it.
    void Enter(SceneObject& object, CanvasNode node) const {
        if (const auto* group = object.GetEnabled<CanvasGroup>()) {
            node.alpha *= Clamp01(group->alpha);
            node.blocksRaycasts &= group->blocksRaycasts;
        }
        // Skips the whole subtree, as alpha can only shrink further down.
        if (node.alpha < kFaintest) return;

        if (const auto* transform = object.Get<RectTransform>()) {
            node.object = &object;
            node.rect = transform->LocalRect();
            node.toCanvas = worldToCanvas * object.LocalToWorld();
            if (const auto* button = object.Get<Button>()) ApplyButton(*button, node);
            visit(node);
            // After the visit, so that a mask clips its descendants but not itself.
            if (object.GetEnabled<RectMask>()) node.clip = node.VisiblePart(node.rect);
        }
        for (int i = 0; i < object.ChildCount(); ++i) {
            SceneObject& child = object.Child(i);
            if (child.IsActive() && !child.Get<Canvas>()) Enter(child, node);
        }
    }
};

}  // namespace

Rect CanvasNode::VisiblePart(const Rect& local) const {
    const Rect bounds = local.Transformed(toCanvas);
    return clip ? bounds.Intersection(*clip) : bounds;
}

std::optional<Vector2> CanvasNode::ToLocal(Vector2 canvasPoint) const {
    return Unproject(toCanvas, canvasPoint);
}

void WalkCanvas(const Canvas& canvas, const std::function<void(const CanvasNode&)>& visit) {
    CanvasNode top;
    if (canvas.mode != CanvasMode::World) top.clip = Rect{{0, 0}, canvas.PixelSize()};
    Walker{canvas.WorldToCanvas(), visit}.Enter(canvas.Object(), top);
}

std::optional<Vector2> Unproject(const Matrix4& matrix, Vector2 point) {
    const auto area = [](Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; };
    const Vector2 right(matrix[0]);
    const Vector2 up(matrix[1]);
    const Vector2 offset = point - Vector2(matrix[3]);
    if (!std::isnormal(area(right, up))) return std::nullopt;
    // Cramer's rule: with right (2, 0), up (0, 2) and offset (4, 6), the areas are 8 and 12 over
    // 4, giving (2, 3).
    return Vector2(area(offset, up), area(right, offset)) / area(right, up);
}

}  // namespace orb
