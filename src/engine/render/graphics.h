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

    void OnDraw() override;
};

}  // namespace orb
