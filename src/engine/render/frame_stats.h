#pragma once

namespace orb {

/// What one frame sent to the driver, shadows and render textures included.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;

    void CountCall(int trianglesDrawn) {
        ++drawCalls;
        triangles += trianglesDrawn;
    }
};

}  // namespace orb
