#pragma once

#include "engine/core/ref.h"

namespace orb {

class Image;
class SceneObject;
class Text;

/// The line that says how many lives an offer would give back.
struct LivesRefill {
    Ref<SceneObject> obj_bonusball;
    Ref<Text> bonus_ball;
    Ref<Image> ball_bonus;

    /// With the player's ball in that look. Hidden when no life is missing.
    void Show(int look = 0) const;
};

}  // namespace orb
