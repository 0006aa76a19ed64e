/*
 * Reads and replaces whole files through `FileDescriptor`, and makes folders that remove
 * themselves. A write goes to a draft beside the target, is flushed if asked, and is then renamed
 * over it, so the target is not touched before the new content is complete. Failures travel back
 * as a `WriteFailure`, which `WriteFileAtomically` logs and `TryWriteFileAtomically` leaves to its
 * caller.
 */
#include "engine/platform/files.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/fatal_error.h"
#include "engine/core/log.h"
#include "engine/platform/file_descriptor.h"

namespace orb {
namespace {

constexpr size_t kReadBlockSize = 16 * 1024;

bool WriteNewFile(const std::string& path, std::string_view content, Durability durability) {
    const FileDescriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsOpen()) return false;
    while (!content.empty()) {
        const ssize_t written = ::write(file.Number(), content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        // The system may take less than was offered: if 4096 of 10000 bytes go through, the next
        // round offers the remaining 5904.
        if (written > 0) content.remove_prefix(written);
    }
    // The content has to reach the disk before the rename does, or a power cut could leave the
    // final name on an incomplete file.
    return durability == Durability::Cached || ::fsync(file.Number()) == 0;
}

/// A rename is only on the disk once the folder that lists the file is.
void SyncFolderOf(const std::string& path) {
    // Made absolute first, since a bare file name has an empty parent path.
    const FileDescriptor folder(std::filesystem::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY);
    if (folder.IsOpen()) ::fsync(folder.Number());
}

/// A disk that is full or shut to us is the machine's trouble, which the game lives with, not a fault of ours.
bool IsTroubleOfTheMachine(int error) {
    return error == ENOSPC || error == EDQUOT || error == EROFS || error == EACCES || error == EPERM || error == EIO;
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
    const FileDescriptor file(path, O_RDONLY);
    if (!file.IsOpen()) return std::nullopt;
    std::string content;
    std::array<char, kReadBlockSize> block;
    // Zero marks the end of the file. An error is -1 and so enters the loop, where an interrupted
    // read is tried again and other errors give up.
    while (const ssize_t count = ::read(file.Number(), block.data(), block.size())) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) content.append(block.data(), count);
    }
    return content;
}

bool WriteFileAtomically(const std::string& path, std::string_view content, Durability durability) {
    const auto failure = TryWriteFileAtomically(path, content, durability);
    if (failure) failure->Report();
    return !failure;
}

std::optional<WriteFailure> TryWriteFileAtomically(const std::string& path, std::string_view content,
                                                   Durability durability) {
    const std::string draft = path + ".tmp";
    if (!WriteNewFile(draft, content, durability) || ::rename(draft.c_str(), path.c_str()) != 0) {
        // Kept before `unlink`, which may overwrite `errno`.
        const int error = errno;
        ::unlink(draft.c_str());
        return WriteFailure{fmt::format("Cannot write {}: {}", path, std::strerror(error)),
                            IsTroubleOfTheMachine(error)};
    }
    if (durability == Durability::Synced) SyncFolderOf(path);
    return std::nullopt;
}

void WriteFailure::Report() const {
    Log::Write(isTroubleOfTheMachine ? LogLevel::Warning : LogLevel::Error, message);
}

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "orbfall-XXXXXX") {
    // `mkdtemp` writes the chosen name over the six X's in `path_` itself.
    if (!::mkdtemp(path_.data())) throw FatalError{"Cannot create " + path_ + ": " + std::strerror(errno)};
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace orb
