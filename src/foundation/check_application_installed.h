#pragma once

#include <string>

namespace orb {

class CheckApplicationInstalled {
public:
    /// Whether the device could launch the app of that package name. Never on a desktop, which knows no such names.
    static bool Check(const std::string& packageName);
};

}  // namespace orb
