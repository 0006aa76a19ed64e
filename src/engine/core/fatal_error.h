#pragma once

#include <string>

namespace orb {

/// Something that the program cannot go on without: a GL context, an asset, its data folder.
///
/// It is no std::exception on purpose. The frame loop logs those and carries on; this one reaches `main`, which
/// prints the message and exits.
struct FatalError {
    std::string message;
};

}  // namespace orb
