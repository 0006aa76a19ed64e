#pragma once

namespace orb {

/// Builds a scene with all that the renderer has to show in play: sky, track, a rolling ball with its shadow and
/// trail, particles, instanced coins, distant islands, a progress bar, and a camera that follows the ball.
void BuildSampleScene();

}  // namespace orb
