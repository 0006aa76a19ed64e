#pragma once

#include <iosfwd>
#include <string>

namespace orb::drive {

class Driver;

/// Runs one command a line, skipping blank lines and those that start with '#'. The first that fails ends the
/// script with a `DriveError` that names the line.
void RunScript(Driver& driver, std::istream& script, std::ostream& answers);

/// Every command with its parameters, one a line.
std::string DescribeCommands();

}  // namespace orb::drive
