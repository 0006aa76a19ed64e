#pragma once

#include <span>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace orb {

class CanvasGroup;
class SceneCamera;

/// The place that floats over a racer and faces the camera. When the pack is bunched, labels that would overlap on
/// the screen are kept apart: a farther one rises over a nearer one, and one that would have to rise too far fades
/// out until there is room for it again.
class PlaceLabel final : public Component {
public:
    Vector2 size;  ///< In world units, centred on its object.
    Ref<CanvasGroup> fade;
    Ref<SceneObject> crown;  ///< Stands above it when shown, and takes `crownHeight` more.
    float crownHeight = 0;
    bool isPlayer = false;  ///< The player's own is placed first, and never fades.

    /// Puts it 1 unit over the ball, raised as far as it stands clear of the others, and turned as the camera is.
    void FloatOver(const Vector3& ball, const SceneObject& camera);

    /// Decides how far each of the labels shown rises and which fade, the nearest first.
    static void Spread(std::span<PlaceLabel* const> labels, const SceneCamera& camera);

private:
    void Ease(float seconds);

    Vector3 anchor_;  ///< Where it stands when nothing is in its way.
    float rise_ = 0;  ///< Along the camera's up, in world units.
    float targetRise_ = 0;
    bool crowded_ = false;
};

}  // namespace orb
