#pragma once

#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/curve.h"
#include "engine/scene/scene_object.h"

namespace orb {

/// A tween that is set up in a scene and started on request.
class TweenAnimation : public Component {
public:
    virtual Tween Execute() = 0;
};

/// The settings of one that moves an element of a screen along a Bezier path.
class PathBezierCurvesAnimation : public TweenAnimation {
public:
    Ref<SceneObject> Target;
    Vector3 StartPosition;  ///< Follows the target while it is being edited.
    std::vector<Vector3> Path;
    float Duration = 1;
    Curve Ease;

    const std::vector<Vector3>& GetPath() const { return Path; }
    const Vector3& GetStartPos() const { return StartPosition; }

    void OnEditFrame() override {
        if (Target) StartPosition = Target->Position();
    }
};

}  // namespace orb
