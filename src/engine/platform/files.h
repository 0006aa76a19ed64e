#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orb {

/// The whole content of a file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

/// Whether a write waits for the disk, which takes milliseconds but survives a power cut.
enum class Durability { Synced, Cached };

/// Replaces a file in one step: a reader, or the next launch after a crash, finds either the old
/// content or the new, never a part. A failure leaves the old file whole and gives false. It is logged as a
/// warning when the disk is full or shut to us, and otherwise as an error.
bool WriteFileAtomically(const std::string& path, std::string_view content, Durability durability = Durability::Synced);

/// Why a write failed, and whether that is the machine's trouble (a full disk, or one shut to us) or a fault of ours.
struct WriteFailure {
    std::string message;
    bool isTroubleOfTheMachine = false;

    void Report() const;
};

/// The same without logging, so that any thread may call it.
std::optional<WriteFailure> TryWriteFileAtomically(const std::string& path, std::string_view content,
                                                   Durability durability = Durability::Synced);

/// A new, empty folder that is removed with everything in it when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string PathOf(std::string_view name) const { return path_ + '/' + std::string(name); }

private:
    std::string path_;
};

}  // namespace orb
