/*
 * Lists a folder tree by recursion. Each folder first gathers its entries into sorted containers,
 * then writes its own line, its subfolders and its files, so the order does not depend on the file
 * system. Errors are caught in the call for the folder where they arise, and the rest of the
 * listing goes on.
 */
#include "foundation/utils/directory_listing.h"

#include <filesystem>
#include <map>
#include <set>

#include <fmt/core.h>

namespace orb::Utils {
namespace {

namespace fs = std::filesystem;

std::string Line(int depth, const fs::path& path, std::string_view label, std::uintmax_t bytes) {
    return fmt::format("{}{} : {} = {:.4f} MB\n", std::string(depth, '\t'), path.filename().string(), label,
                       static_cast<double>(bytes) / 1e6);
}

std::string ListFolder(const fs::path& folder, int depth) try {
    std::set<fs::path> subfolders;
    std::map<fs::path, std::uintmax_t> files;
    std::uintmax_t total = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        // A link to a folder is not followed, since it could lead back up the tree and recurse
        // without end.
        if (entry.is_directory() && !entry.is_symlink()) subfolders.insert(entry.path());
        // The total covers files directly in this folder, not those in subfolders.
        if (entry.is_regular_file()) total += files[entry.path()] = entry.file_size();
    }

    std::string listing = Line(depth, folder, "files size", total);
    for (const fs::path& subfolder : subfolders) listing += ListFolder(subfolder, depth + 1);
    for (const auto& [file, bytes] : files) listing += Line(depth + 1, file, "size", bytes);
    return listing;
} catch (const fs::filesystem_error& error) {
    return std::string(error.what()) + '\n';
}

}  // namespace

std::string ListDirectory(const std::string& path) {
    const fs::path folder(path);
    // "a/b/" has no file name part, so its parent "a/b" is used and the first line can show "b".
    return ListFolder(folder.has_filename() ? folder : folder.parent_path(), 1);
}

}  // namespace orb::Utils
