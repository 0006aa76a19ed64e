#pragma once

#include <string>

namespace orb::Utils {

/// A folder tree as indented text with the size of every file. A folder that cannot be read shows the reason.
std::string ListDirectory(const std::string& path);

}  // namespace orb::Utils
