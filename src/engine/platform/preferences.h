#pragma once

#include <string>
#include <string_view>

namespace orb {

/// Integers, floats and texts kept from one launch to the next, in `prefs.json` of the data folder.
///
/// Changes reach the disk on `Save`, and by themselves after the background and quit hooks have run.
/// A getter gives its fallback when the key is absent or holds another type; an integer also reads as a float.
class Preferences {
public:
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    /// Writes the store now if anything changed. A failure is logged, gives false and is tried again next time.
    static bool Save();
    /// The same on a thread of its own, so that the frame does not wait for the disk. A failure is logged and
    /// tried again by the next call of either. `Save`, and so the background and quit hooks, wait for it to end.
    static void StartSave();
};

}  // namespace orb
