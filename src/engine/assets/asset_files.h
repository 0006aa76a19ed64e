#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orb {

/// The files that ship with the game, by their path under the asset folder ("courses/meta/001.json").
/// That folder is ../share/orbfall, seen from the program's own file.
class AssetFiles {
public:
    static std::string Path(std::string_view name);
    static bool Exists(std::string_view name);
    /// The file's bytes. One that cannot be read is a FatalError that names it.
    static std::string Read(std::string_view name);
    /// The names of the files directly in a folder, with the folder in front, sorted.
    static std::vector<std::string> List(std::string_view folder);
};

}  // namespace orb
