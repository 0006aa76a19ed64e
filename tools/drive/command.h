#pragma once

#include <functional>
#include <iosfwd>
#include <string_view>
#include <vector>

#include "drive/arguments.h"
#include "drive/driver.h"

namespace orb::drive {

/// What a script line asks for, ready to run. Answers go to the stream.
using Step = std::function<void(Driver&, std::ostream&)>;

struct Command {
    std::string_view name;
    std::string_view parameters;  ///< As shown to the user.
    /// Reads the arguments without touching the game, so that a bad line does nothing at all.
    Step (*read)(Arguments&);
};

// One file in commands/ for each family. A new one is declared here and listed in script.cpp.

std::vector<Command> TimeCommands();
std::vector<Command> InputCommands();
std::vector<Command> PlayCommands();
std::vector<Command> ReportCommands();
std::vector<Command> BenchCommands();
std::vector<Command> MonkeyCommands();

}  // namespace orb::drive
