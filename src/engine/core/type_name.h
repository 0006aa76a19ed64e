#pragma once

#include <string>
#include <typeinfo>

namespace orb {

/// A class's name as the game's code writes it: without `orb::`, but with any namespace inside that.
std::string TypeName(const std::type_info& type);

}  // namespace orb
