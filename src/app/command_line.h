#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/launch_options.h"

namespace CLI {
class App;
}

namespace orb {

/// The command line of a program that launches the game: the options that all of them share, and its own.
class CommandLine {
public:
    CommandLine(const std::string& program, std::string description, LaunchOptions& options);
    ~CommandLine();

    void AddFlag(const std::string& name, bool& value, const std::string& help);
    void AddNumber(const std::string& name, int& value, int lowest, int highest, const std::string& help);
    /// A name without dashes is a positional argument.
    void AddText(const std::string& name, std::string& value, const std::string& help);

    /// Reads the arguments, runs `program` and gives the exit status. A bad option, or anything thrown,
    /// becomes one line on standard error.
    int Run(int argc, char** argv, const std::function<int()>& program);

private:
    int Fail(const std::string& message, int status) const;

    std::unique_ptr<CLI::App> parser_;
};

}  // namespace orb
