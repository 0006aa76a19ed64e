/*
 * Settles on one data folder per engine and keeps that choice in a shared `FolderInUse`, whose
 * empty path means that none is chosen yet. `Open` claims a named folder under a lock, while
 * `Path` and `PathOf` fall back to a temporary one. Whichever comes first stays, so `Open` has to
 * run before either of them.
 */
#include "engine/platform/data_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include <sys/file.h>

#include "engine/core/fatal_error.h"
#include "engine/platform/file_descriptor.h"
#include "engine/platform/files.h"
#include "engine/scene/engine.h"

namespace orb {
namespace {

struct FolderInUse final : System {
    std::string path;
    std::optional<TemporaryFolder> temporary;
    /// The system drops the lock when the process ends, however it ends, so none is ever left behind.
    std::optional<FileDescriptor> lock;
};

[[noreturn]] void FailToUse(const std::string& path, const std::string& reason) {
    throw FatalError{"Cannot use the data folder " + path + ": " + reason};
}

// Unset, empty and relative values all come back as "", which `DefaultFor` takes as not set.
std::string AbsolutePathFrom(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value == '/' ? value : "";
}

}  // namespace

void DataFolder::Open(const std::string& path) {
    auto& folder = Engine::Get<FolderInUse>();
    if (!folder.path.empty()) FailToUse(path, folder.path + " is in use already");

    std::error_code failure;
    std::filesystem::create_directories(path, failure);
    if (failure) FailToUse(path, failure.message());

    // Stored in the system and not in a local, since closing the descriptor would give up the
    // lock. `LOCK_NB` makes a folder held elsewhere fail at once instead of waiting.
    const FileDescriptor& lock = folder.lock.emplace(path + "/lock", O_RDWR | O_CREAT);
    if (!lock.IsOpen() || ::flock(lock.Number(), LOCK_EX | LOCK_NB) != 0) {
        FailToUse(path, errno == EWOULDBLOCK ? "another copy of the game is running on it" : std::strerror(errno));
    }
    // An absolute path goes on naming the same folder if the working directory changes.
    folder.path = std::filesystem::canonical(path);
}

std::string DataFolder::DefaultFor(std::string_view name) {
    std::string base = AbsolutePathFrom("XDG_DATA_HOME");
    if (base.empty()) {
        const std::string home = AbsolutePathFrom("HOME");
        if (home.empty()) throw FatalError{"Cannot find a data folder: neither XDG_DATA_HOME nor HOME is set"};
        base = home + "/.local/share";
    }
    return base + '/' + std::string(name);
}

void DataFolder::OpenTemporary() {
    auto& folder = Engine::Get<FolderInUse>();
    if (folder.path.empty()) folder.path = folder.temporary.emplace().Path();
}

const std::string& DataFolder::Path() {
    OpenTemporary();
    return Engine::Get<FolderInUse>().path;
}

std::string DataFolder::PathOf(std::string_view fileName) {
    return Path() + '/' + std::string(fileName);
}

}  // namespace orb
