#pragma once

#include "engine/anim/tween.h"
#include "engine/core/color.h"

namespace orb {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

/// Each of these starts from the value that it finds when it begins. The component is its target.
namespace tween {

Tween Fade(CanvasGroup& group, float to, float duration);
/// Leaves the other channels alone.
Tween Fade(Graphic& graphic, float to, float duration);
Tween Tint(Graphic& graphic, const Color& to, float duration);
Tween Fill(Image& image, float to, float duration);
/// With `snapping`, every step lands on whole units, as a crisp sprite wants.
Tween MoveAnchored(RectTransform& transform, Vector2 to, float duration, bool snapping = false);
/// Of the size delta.
Tween Resize(RectTransform& transform, Vector2 to, float duration);

}  // namespace tween
}  // namespace orb
