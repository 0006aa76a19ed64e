#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

namespace orb {

/// A count after a change, kept from 0 to `most`. Stored counts and downloaded rewards can be of any size.
constexpr int CappedSum(int count, int change, int most = INT_MAX) {
    return static_cast<int>(std::clamp<int64_t>(int64_t{count} + change, 0, most));
}

}  // namespace orb
