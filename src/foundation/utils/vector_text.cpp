/*
 * Writes vectors and quaternions as decimals joined by semicolons and reads them back. Reading
 * ignores where the decimal mark stands and assumes five decimals, so text meant to be read again
 * must be written with five. A wrong number of parts logs a warning and gives a fallback value,
 * whereas a part that is no number throws from ParseInt.
 */
#include "foundation/utils/vector_text.h"

#include "engine/core/log.h"
#include "foundation/utils/numbers.h"
#include "foundation/utils/text.h"

namespace orb::Utils {
namespace {

constexpr char kSeparator = ';';
constexpr double kFixedPointUnit = 100000;

std::string WriteComponent(float value, int decimals) {
    // Rounded before the zero test: -0.000001 at five decimals becomes -0, which equals 0 and
    // loses its sign.
    const float rounded = RoundFloat(value, decimals);
    return fmt::format("{:.{}f}", rounded == 0 ? 0 : rounded, decimals);  // Never "-0.00000".
}

}  // namespace

float ParseFixedPoint(std::string_view text) {
    std::string digits(text);
    // "1.50000" becomes 150000 and then 1.5. A comma works as the mark too. The digits must fit an
    // int, which limits values to about 21474 either way.
    if (const std::size_t point = digits.find_first_of(".,"); point != digits.npos) digits.erase(point, 1);
    return static_cast<float>(ParseInt(digits) / kFixedPointUnit);
}

std::string Vector3ToString(const Vector3& vector, int decimals) {
    return WriteComponent(vector.x, decimals) + kSeparator + WriteComponent(vector.y, decimals) + kSeparator +
           WriteComponent(vector.z, decimals);
}

std::string QuaternionToString(const Quaternion& quaternion, int decimals) {
    // The w part goes first, and StringToQuaternion passes the parts on in this same order.
    return WriteComponent(quaternion.w, decimals) + kSeparator +
           Vector3ToString({quaternion.x, quaternion.y, quaternion.z}, decimals);
}

Vector3 StringToVector3(std::string_view text) {
    const auto parts = Split(text, kSeparator);
    if (parts.size() == 3) return {ParseFixedPoint(parts[0]), ParseFixedPoint(parts[1]), ParseFixedPoint(parts[2])};
    Log::Warning("StringToVector3 Failed:{}", text);
    return kZero;
}

Quaternion StringToQuaternion(std::string_view text) {
    const auto parts = Split(text, kSeparator);
    if (parts.size() == 4) {
        return {ParseFixedPoint(parts[0]), ParseFixedPoint(parts[1]), ParseFixedPoint(parts[2]),
                ParseFixedPoint(parts[3])};
    }
    Log::Warning("StringToQuaternion Failed:{}", text);
    return {};
}

}  // namespace orb::Utils
