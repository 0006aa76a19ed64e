#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace orb {

struct ReplacementShader;
class SceneCamera;

/// A cheap projected shadow. It sits on an orthographic camera that looks down on `shadowPlane`, and each frame draws
/// the silhouettes that it sees into that plane's texture.
class ShadowCam final : public Component {
public:
    Ref<SceneObject> shadowPlane;  ///< Its width is the width that is captured.
    std::shared_ptr<ReplacementShader> shadowShader;
    int captureWidth = 2048;
    int captureHeight = 2048;

    void OnFirstFrame() override;
    void OnAfterFrame() override { StartRoutine(Capture()); }

private:
    Routine Capture();

    Ref<SceneCamera> camera;
};

/// Makes a sprite cast a shadow.
class ShadowSprite final : public Component {
public:
    void OnCreate() override;
};

}  // namespace orb
