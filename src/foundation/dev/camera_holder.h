#pragma once

#include "engine/scene/component.h"

namespace orb {

/// For test scenes: orbits its object around `Holder` while a mouse button is held, and zooms with the wheel.
class CameraHolder final : public Component {
public:
    Ref<SceneObject> Holder;
    float currDistance = 5;
    float xRotate = 250;  ///< How fast the mouse turns it sideways...
    float yRotate = 120;  ///< ...and up and down.
    float yMinLimit = -20;
    float yMaxLimit = 80;

    void OnFirstFrame() override;
    void OnAfterFrame() override;

private:
    void Turn();
    void Place();

    float prevDistance = 0;
    float x = 0;  ///< Degrees around.
    float y = 0;  ///< Degrees above.
};

}  // namespace orb
