#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

/// Vectors and rotations as recorded runs hold them: "0.50000;-2.00000;0.00000", and w first for a rotation.
namespace orb::Utils {

std::string Vector3ToString(const Vector3& vector, int decimals);
std::string QuaternionToString(const Quaternion& quaternion, int decimals);

// The readers take each component as five-decimal fixed point, with either '.' or ','. The wrong number of components
// is logged and gives zero or the identity; a component that is no such number throws `FormatError`.
float ParseFixedPoint(std::string_view text);
Vector3 StringToVector3(std::string_view text);
Quaternion StringToQuaternion(std::string_view text);

}  // namespace orb::Utils
