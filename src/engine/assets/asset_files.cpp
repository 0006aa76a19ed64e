/*
 * Finds the shipped files next to the running program and reads or lists them. Every name goes
 * through Path, so the working directory does not matter.
 */
#include "engine/assets/asset_files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/fatal_error.h"

namespace orb {

namespace fs = std::filesystem;

std::string AssetFiles::Path(std::string_view name) {
    // Worked out once, on first use: a program at /opt/game/bin/run looks in
    // /opt/game/share/orbfall.
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/orbfall";
    return folder / name;
}

bool AssetFiles::Exists(std::string_view name) {
    std::error_code ignored;
    return fs::is_regular_file(Path(name), ignored);
}

std::string AssetFiles::Read(std::string_view name) {
    const std::ifstream file(Path(name), std::ios::binary);
    // Opening a folder as a stream can succeed on Linux, so the open stream alone does not prove
    // that there is a file to read.
    if (!file || !Exists(name)) throw FatalError{"The asset " + Path(name) + " is missing or cannot be read"};
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::vector<std::string> AssetFiles::List(std::string_view folder) {
    std::vector<std::string> names;
    std::error_code missingFolder;
    // With the error code, a missing folder yields an empty list instead of an exception.
    for (const auto& entry : fs::directory_iterator(Path(folder), missingFolder)) {
        if (entry.is_regular_file()) names.push_back(folder / entry.path().filename());
    }
    // The order in which a folder is walked is unspecified.
    std::ranges::sort(names);
    return names;
}

}  // namespace orb
