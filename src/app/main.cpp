/*
 * Turns the command line into launch options and runs the game with them in a desktop window.
 */
#include <cstdlib>
#include <random>

#include "app/app.h"
#include "app/command_line.h"
#include "engine/audio/sound_system.h"
#include "engine/core/clock.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/device.h"
#include "engine/platform/quit_signals.h"
#include "engine/platform/window.h"

namespace orb {
namespace {

int Play(LaunchOptions options) {
    // Done before App gets the options, so a launch from here with no folder named plays on the
    // default folder, not a temporary one.
    if (options.dataDir.empty()) options.dataDir = DataFolder::DefaultFor("orbfall");
    SystemClock clock;
    App app(options, clock);
    app.Start();

    QuitOnSignals();
    DeviceProfile::Current().DescribeThisMachine();
    Window::OpenOnDesktop("Orbfall");
    Engine::Get<SoundSystem>().OpenSpeakers();
    app.engine.Run();
    return Window::HasLostDisplay() ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace
}  // namespace orb

int main(int argc, char** argv) {
    // A fresh seed in place of the default 1. The handler below reads the options by reference, at
    // the time Run calls it.
    orb::LaunchOptions options{.seed = std::random_device()()};
    orb::CommandLine commandLine("orbfall", "Drag to roll a ball along tracks in the sky.", options);
    return commandLine.Run(argc, argv, [&] { return orb::Play(options); });
}
