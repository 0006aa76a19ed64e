/*
 * Turns a program's arguments into launch options, then runs the program under one guard that
 * makes an exit status of whatever it throws. The constructor ties the shared options to the
 * caller's LaunchOptions, and the Add methods tie a program's own values in the same way. Nothing
 * is filled in until Run parses, so options must be added before it, and the variables behind them
 * must still be alive then.
 */
#include "app/command_line.h"

#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/core/fatal_error.h"
#include "engine/platform/device.h"

namespace orb {
namespace {

// Differs from EXIT_FAILURE, so that a script can tell a mistyped option from a program that
// failed.
constexpr int kUsageStatus = 2;
constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

PixelSize ParseSize(const std::string& text) {
    PixelSize size;
    char extra = 0;
    // The last %c catches leftovers: "540x960" fills two fields and passes, while "540x960p" fills
    // three and is refused. Five digits at most keep the numbers within an int, and "100000x64"
    // stops at its sixth digit with one field filled.
    const bool wellFormed = std::sscanf(text.c_str(), "%5dx%5d%c", &size.width, &size.height, &extra) == 2;
    const auto [shorter, longer] = std::minmax(size.width, size.height);
    if (wellFormed && shorter >= kSmallestSide && longer <= kLargestSide) return size;
    throw CLI::ValidationError(
        "--size", fmt::format("'{}' is not WxH with sides from {} to {}", text, kSmallestSide, kLargestSide));
}

}  // namespace

CommandLine::CommandLine(const std::string& program, std::string description, LaunchOptions& options)
    : parser_(std::make_unique<CLI::App>(std::move(description), program)) {
    parser_->set_version_flag("--version", program + ' ' + Device::AppVersion());
    AddFlag("--arena", options.arena, "Start the arena layer");
    AddFlag("--dev", options.dev, "Show the developer panels");
    parser_->add_option("--data-dir", options.dataDir, "Where progress and settings are kept")->type_name("DIR");
    parser_->add_option("--scene", options.scene, "Start in a developer's scene, such as InputCheck")
        ->type_name("NAME");
    // Runs only if the option is given. Otherwise `size` stays unset, and App falls back on the
    // layer's own size.
    const auto setSize = [&options](const std::string& text) { options.size = ParseSize(text); };
    parser_->add_option_function<std::string>("--size", setSize, "The screen's size in pixels")->type_name("WxH");
    parser_->add_option("--seed", options.seed, "Where the game's randomness starts")->type_name("N");
}

// Defined here because the header only declares CLI::App, and unique_ptr needs the complete type
// to delete it.
CommandLine::~CommandLine() = default;

void CommandLine::AddFlag(const std::string& name, bool& value, const std::string& help) {
    parser_->add_flag(name, value, help);
}

void CommandLine::AddNumber(const std::string& name, int& value, int lowest, int highest, const std::string& help) {
    // Both ends are allowed, and a number outside them is reported as a usage error.
    parser_->add_option(name, value, help)->check(CLI::Range(lowest, highest));
}

void CommandLine::AddText(const std::string& name, std::string& value, const std::string& help) {
    parser_->add_option(name, value, help);
}

int CommandLine::Run(int argc, char** argv, const std::function<int()>& program) {
    try {
        parser_->parse(argc, argv);
        return program();
    } catch (const CLI::Success& helpOrVersion) {
        // Requests for help or the version arrive as exceptions too. Success derives from
        // ParseError, so this handler must stay ahead of the next, or --help would end with status
        // 2.
        return parser_->exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        return Fail(error.what() + std::string(" (see --help)"), kUsageStatus);
    } catch (const FatalError& error) {
        return Fail(error.message, EXIT_FAILURE);
    } catch (const std::exception& error) {
        return Fail(error.what(), EXIT_FAILURE);
    }
}

int CommandLine::Fail(const std::string& message, int status) const {
    fmt::print(stderr, "{}: {}\n", parser_->get_name(), message);
    return status;
}

}  // namespace orb
