#pragma once

#include <functional>

namespace orb {

using Action = std::function<void()>;

}  // namespace orb
