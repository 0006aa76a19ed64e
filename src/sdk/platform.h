#pragma once

namespace orb {

enum class EPlatform { Ios, Android, Windows };

namespace Utility {
/// Whose identifiers and tokens this build takes from the settings.
constexpr EPlatform Platform = EPlatform::Android;
}  // namespace Utility

}  // namespace orb
