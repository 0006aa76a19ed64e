#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace orb {

class SceneCamera;

/// Writes what each camera sees, at several sizes, as PNG files in the data folder: for store listings.
///
/// It removes its object on the first frame of play, so that a player can never set it off; it works in an edit scene.
class ScreenShotMultiRes final : public Component {
public:
    ScreenShotMultiRes();

    /// Takes every active camera in place of `cameras`.
    bool automaticCameraDetection = true;
    std::vector<Ref<SceneCamera>> cameras;
    std::vector<Vector2> resolutions;
    int antiAliasing = 4;   ///< Samples a pixel; above 1 smooths as far as the quality level allows.
    std::string sessionID;  ///< Begins each file's name.
    /// Set to capture on the next frame; Space and `ShotScreen` do the same.
    bool doCapture = false;

    static inline Event<> ShotScreenEvent;
    static void ShotScreen() { ShotScreenEvent.Raise(); }

    void OnFirstFrame() override;
    void OnEditFrame() override;

private:
    void DetectCameras();
    void Capture(SceneCamera& camera, int width, int height) const;

    int captureCount = 0;
};

}  // namespace orb
