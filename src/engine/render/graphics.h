#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/frame_stats.h"
#include "engine/scene/system.h"

namespace orb {

/// Draws the screen in every frame while `Engine::drawing` is set. Otherwise nothing touches GL until a picture is
/// asked for. The first camera or draw list brings it into the frame loop.
class Graphics final : public System {
public:
    /// Draws the scene as it stands, and waits until the driver has finished.
    static FrameStats DrawFrame();
    /// Draws the scene as it stands, and returns the screen's picture.
    static Bitmap Screenshot();
    /// Those of the last frame drawn.
    static FrameStats Stats();
    /// Does the next piece of the work that the first frame of a 3D scene would otherwise do all at once, so that a
    /// loading screen can take it on, a piece a frame. False once nothing is left.
    static bool Prepare();

    void OnDraw() override;
};

}  // namespace orb
