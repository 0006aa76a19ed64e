#pragma once

#include <stdexcept>

namespace orb::drive {

/// Something asked of the driver could not be done. It ends a script, and fails a test.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A script line whose arguments make no sense.
class UsageError final : public DriveError {
public:
    using DriveError::DriveError;
};

}  // namespace orb::drive
