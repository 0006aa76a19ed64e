/*
 * Hands texts to a writing thread through a single slot, `next_`, guarded by the mutex; a newer
 * text replaces one that was not yet taken.
 */
#include "engine/platform/background_writer.h"

#include <utility>

namespace orb {

BackgroundWriter::BackgroundWriter(Write write)
    : write_(std::move(write)), thread_([this](const std::stop_token& stop) { Run(stop); }) {}

void BackgroundWriter::Start(std::string text) {
    const std::scoped_lock lock(mutex_);
    next_ = std::move(text);
    // Run and Wait sleep on the same condition, so waking just one could miss the writer.
    changed_.notify_all();
}

void BackgroundWriter::Wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !next_ && !isWriting_; });
}

std::optional<WriteFailure> BackgroundWriter::TakeFailure() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(failure_, std::nullopt);
}

void BackgroundWriter::Run(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // On a stop, what is waiting is still written.
    while (changed_.wait(lock, stop, [this] { return next_.has_value(); })) {
        const std::string text = *std::exchange(next_, std::nullopt);
        isWriting_ = true;
        // Start and TakeFailure stay quick during the write. `isWriting_` tells Wait that the
        // emptied slot is not yet on disk.
        lock.unlock();
        auto failure = write_(text);
        lock.lock();
        isWriting_ = false;
        // A later success leaves an earlier failure in place until it is taken.
        if (failure) failure_ = std::move(failure);
        changed_.notify_all();
    }
}

}  // namespace orb
