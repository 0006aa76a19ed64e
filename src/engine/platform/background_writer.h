#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/platform/files.h"

namespace orb {

/// Writes a file on a thread of its own, so that whoever asks does not wait for the disk. A text given while an
/// earlier one is being written waits for it, and gives way to a newer one: the file always ends with the last.
class BackgroundWriter {
public:
    /// Runs on the writer's thread, and tells what went wrong.
    using Write = std::function<std::optional<WriteFailure>(const std::string& text)>;

    explicit BackgroundWriter(Write write);
    /// Writes what is still waiting first.
    ~BackgroundWriter() = default;
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    void Start(std::string text);
    /// Returns once every text that was given is written.
    void Wait();
    /// The last failure of the writes that have ended since the previous call. It does not wait.
    std::optional<WriteFailure> TakeFailure();

private:
    void Run(const std::stop_token& stop);

    Write write_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::optional<std::string> next_;
    bool isWriting_ = false;
    std::optional<WriteFailure> failure_;
    std::jthread thread_;  ///< Last, so that it starts after the rest and is joined before it goes.
};

}  // namespace orb
