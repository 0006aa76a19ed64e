#pragma once

#include "app/launch_options.h"
#include "engine/scene/engine.h"

namespace orb {

/// One launch: an engine that has its data folder, its screen and all the content. It has no window and no
/// speakers yet, so the game, the tools and the tests all start from it.
class App {
public:
    App(const LaunchOptions& options, Clock& clock);

    /// Asks for the first scene, which the next frame builds. An unknown one is a `FatalError`.
    void Start();

    Engine engine;

private:
    std::string firstScene_;
};

}  // namespace orb
