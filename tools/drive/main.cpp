/*
 * Feeds a script of commands, from a file or standard input, to a windowless game and prints the
 * answers on standard output. The command line fills the options and then hands over to the
 * function that opens the script before it launches the game, so a wrong path fails early.
 */
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "app/command_line.h"
#include "drive/driver.h"
#include "drive/script.h"
#include "engine/core/log.h"
#include "engine/platform/quit_signals.h"

namespace orb::drive {
namespace {

constexpr int kHighestFps = 1000;

int Drive(const LaunchOptions& options, int fps, const std::string& scriptPath) {
    std::ifstream file(scriptPath);
    if (!scriptPath.empty() && !file) throw DriveError("Cannot read the script " + scriptPath);

    Driver driver(options, fps, QuitOnSignals);
    try {
        RunScript(driver, scriptPath.empty() ? std::cin : file, std::cout);
    } catch (const DriveError&) {
        // The game is quit on failure too, before the error goes on to the caller.
        driver.Quit();
        throw;
    }
    driver.Quit();
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace orb::drive

int main(int argc, char** argv) {
    using namespace orb;
    LaunchOptions options;
    int fps = drive::Driver::kDefaultFps;
    std::string script;

    const std::string about = "Plays the game without a window, one command a line:\n" + drive::DescribeCommands();
    CommandLine commandLine("orbfall-drive", about, options);
    commandLine.AddNumber("--fps", fps, 1, drive::kHighestFps, "Frames to a simulated second");
    commandLine.AddText("SCRIPT", script, "The file of commands; standard input unless given");
    const int status = commandLine.Run(argc, argv, [&] { return drive::Drive(options, fps, script); });
    // A run that went through still fails when errors were logged on the way.
    return status == EXIT_SUCCESS && Log::ErrorCount() > 0 ? EXIT_FAILURE : status;
}
