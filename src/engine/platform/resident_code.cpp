#include "engine/platform/resident_code.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>

#ifdef __linux__
#include <sys/mman.h>
#endif

#include "engine/platform/files.h"

namespace orb {
namespace {

/// A debugger writes its breakpoints into private copies of code pages, which letting go of would lose.
bool IsTraced() {
    const std::string status = ReadFile("/proc/self/status").value_or("");
    const std::string_view field = "TracerPid:";
    const size_t at = status.find(field);
    const size_t value = at == std::string::npos ? at : status.find_first_not_of(" \t", at + field.size());
    return value != std::string::npos && status[value] != '0';
}

struct Range {
    std::uintptr_t begin = 0, end = 0;
};

/// The range of a line of `/proc/self/maps` that maps a shared library's code: executable, private, and read from
/// a file whose name says it is a library. Code is never written, so its pages are always those of the file.
std::optional<Range> LibraryCode(std::string_view line) {
    const size_t path = line.find('/');
    const size_t dash = line.find('-');
    const size_t space = line.find(' ');
    if (path == std::string_view::npos || dash > space || line.substr(space + 1, 4) != "r-xp") return std::nullopt;
    if (line.find(".so", path) == std::string_view::npos) return std::nullopt;
    Range range;
    const auto begin = std::from_chars(line.data(), line.data() + dash, range.begin, 16);
    const auto end = std::from_chars(line.data() + dash + 1, line.data() + space, range.end, 16);
    if (begin.ec != std::errc{} || end.ec != std::errc{} || range.end <= range.begin) return std::nullopt;
    return range;
}

}  // namespace

void ReleaseLibraryCode() {
#ifdef __linux__
    if (IsTraced()) return;
    const std::string maps = ReadFile("/proc/self/maps").value_or("");
    for (const auto line : std::views::split(maps, '\n')) {
        const std::optional<Range> code = LibraryCode(std::string_view(line.begin(), line.end()));
        if (!code) continue;
        // Dropped from this process's page tables only: the next touch maps the cached page again.
        void* begin = reinterpret_cast<void*>(code->begin);  // NOLINT(performance-no-int-to-ptr)
        ::madvise(begin, code->end - code->begin, MADV_DONTNEED);
    }
#endif
}

}  // namespace orb
