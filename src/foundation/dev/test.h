#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace orb {

/// For test scenes: flies a coin smoothly through some points, to judge how the path looks.
class Test final : public Component {
public:
    std::vector<Ref<SceneObject>> pathPoints;
    Ref<SceneObject> coin;

    void OnFirstFrame() override;
};

}  // namespace orb
