#pragma once

#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace orb {

/// An open file of the operating system, closed with this object and never inherited by a child process.
class FileDescriptor {
public:
    FileDescriptor(const std::string& path, int flags) : number_(::open(path.c_str(), flags | O_CLOEXEC, kMode)) {}
    ~FileDescriptor() {
        if (IsOpen()) ::close(number_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    bool IsOpen() const { return number_ >= 0; }
    int Number() const { return number_; }

private:
    static constexpr mode_t kMode = 0666;  ///< Narrowed by the user's umask.
    int number_;
};

}  // namespace orb
