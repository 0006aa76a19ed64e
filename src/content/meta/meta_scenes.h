#pragma once

namespace orb {

/// The meta game's first scene, with all that outlives it.
void BuildSplashScene();
/// Its menu and its play. It needs what the splash scene has left.
void BuildGamePlayScene();

}  // namespace orb
