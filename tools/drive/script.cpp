/*
 * Turns lines of text into calls on the driver. A line's first word picks a command from the
 * joined families, the command reads the remaining words into a step, and the step then acts on
 * the game and writes its answer. An error on the way comes out with the line's number and text.
 */
#include "drive/script.h"

#include <algorithm>
#include <istream>
#include <ostream>

#include <fmt/core.h>

#include "drive/command.h"

namespace orb::drive {
namespace {

std::vector<Command> AllCommands() {
    std::vector<Command> all;
    for (const auto family :
         {TimeCommands, InputCommands, PlayCommands, ReportCommands, BenchCommands, MonkeyCommands}) {
        std::ranges::copy(family(), std::back_inserter(all));
    }
    return all;
}

std::string Usage(const Command& command) {
    return fmt::format("{}{}{}", command.name, command.parameters.empty() ? "" : " ", command.parameters);
}

Step Read(const Command& command, Arguments& arguments) {
    try {
        Step step = command.read(arguments);
        // Words left over are an error as well, found before the step has touched the game.
        arguments.ExpectEnd();
        return step;
    } catch (const UsageError& error) {
        throw DriveError(fmt::format("{}; usage: {}", error.what(), Usage(command)));
    }
}

void RunLine(Driver& driver, const std::string& line, std::ostream& answers) {
    Arguments arguments(line);
    if (arguments.IsEmpty()) return;
    const std::string name = arguments.Word();
    if (name.starts_with('#')) return;

    static const std::vector<Command> commands = AllCommands();
    const auto command = std::ranges::find(commands, name, &Command::name);
    if (command == commands.end()) throw DriveError(fmt::format("there is no command '{}'", name));
    // Tested only here, so blank lines and comments after the end of the game still pass.
    if (driver.HasQuit()) throw DriveError("the game has quit");
    Read(*command, arguments)(driver, answers);
    // Whoever feeds the script may be waiting for this answer before writing the next line.
    answers.flush();
}

}  // namespace

void RunScript(Driver& driver, std::istream& script, std::ostream& answers) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            RunLine(driver, line, answers);
        } catch (const std::exception& error) {
            throw DriveError(fmt::format("line {} ({}): {}", number, line, error.what()));
        }
    }
    // The loop ends alike on the end of the input and on a failed read; only the latter sets this
    // flag.
    if (script.bad()) throw DriveError("the script could not be read");
}

std::string DescribeCommands() {
    std::string text;
    for (const Command& command : AllCommands()) text += "  " + Usage(command) + '\n';
    return text;
}

}  // namespace orb::drive
