#pragma once

#include <string>
#include <string_view>

namespace orb {

/// The folder for everything that outlasts a launch. Unless `Open` names one, it is a temporary folder
/// that goes with the engine, so that tests and tools cannot touch a player's files.
class DataFolder {
public:
    /// Creates the folder if need be and locks it for as long as the engine lives. Call it before anything
    /// is read or stored. It is a `FatalError` when it cannot be used, or when another copy of the game holds it.
    static void Open(const std::string& path);
    /// What happens by itself on first use. Calling it early makes the folder outlast all later systems.
    static void OpenTemporary();

    /// Where the desktop's conventions put the data of the application called `name`.
    static std::string DefaultFor(std::string_view name);

    static const std::string& Path();
    static std::string PathOf(std::string_view fileName);
};

}  // namespace orb
