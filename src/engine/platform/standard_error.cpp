#include "engine/platform/standard_error.h"

#include <cstdio>
#include <memory>

#include <unistd.h>

namespace orb {
namespace {

/// Puts standard error back when it goes, whether `work` returns or throws.
class Diversion {
public:
    explicit Diversion(std::FILE* into) : saved_(::dup(STDERR_FILENO)) {
        std::fflush(stderr);
        if (saved_ >= 0 && into) ::dup2(::fileno(into), STDERR_FILENO);
    }
    ~Diversion() {
        std::fflush(stderr);
        if (saved_ < 0) return;
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    Diversion(const Diversion&) = delete;
    Diversion& operator=(const Diversion&) = delete;

private:
    int saved_;
};

}  // namespace

std::string HoldingBackStandardError(const std::function<void()>& work) {
    // A file rather than a pipe: a talkative library would fill a pipe and wait on it for ever.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> held(std::tmpfile(), &std::fclose);
    {
        const Diversion diversion(held.get());
        work();
    }
    if (!held) return {};
    std::string text;
    std::rewind(held.get());
    for (int letter; (letter = std::fgetc(held.get())) != EOF;) text += static_cast<char>(letter);
    return text;
}

}  // namespace orb
