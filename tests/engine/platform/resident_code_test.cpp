#include "engine/platform/resident_code.h"

#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace orb {
namespace {

/// Kibibytes of shared libraries' code that this process has resident, from its own account of its mappings.
long LibraryCodeResident() {
    std::ifstream smaps("/proc/self/smaps");
    long total = 0;
    bool code = false;
    for (std::string line; std::getline(smaps, line);) {
        std::istringstream words(line);
        std::string first, second;
        words >> first >> second;
        if (first.find('-') != std::string::npos && !first.ends_with(':')) {
            code = second == "r-xp" && line.find(".so") != std::string::npos;
        } else if (code && first == "Rss:") {
            total += std::stol(second);
        }
    }
    return total;
}

TEST(ResidentCode, LetsGoOfLibraryCodeThatThenRunsAgain) {
#ifdef __linux__
    const long before = LibraryCodeResident();
    if (before == 0) GTEST_SKIP() << "This system does not tell what is resident";
    ReleaseLibraryCode();
    // Reading the account runs library code again, which comes back; the rest stays out.
    const long after = LibraryCodeResident();
    EXPECT_LT(after, before / 2) << before << " KiB before";
    EXPECT_GT(after, 0);
#else
    GTEST_SKIP() << "Only Linux tells what is resident";
#endif
}

}  // namespace
}  // namespace orb
