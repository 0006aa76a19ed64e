#pragma once

#include "engine/scene/scene_object.h"

namespace orb {

/// Lifts its object to the top of the scene, where it outlives scene loads.
class KeepAcrossScenes final : public Component {
public:
    void OnCreate() override {
        Object().SetParent(nullptr);
        Object().KeepAcrossScenes();
    }
};

}  // namespace orb
