#pragma once

#include <string>
#include <string_view>

#include "engine/core/date_time.h"

namespace orb {

/// Typed access to the preferences store. A getter gives its default when the key is absent.
class UserPrefs {
public:
    /// Stored as the integer 0 or 1.
    static bool getBool(std::string_view key, bool defaultValue);
    static void setBool(std::string_view key, bool value);

    static int getInt(std::string_view key, int defaultValue);
    static void setInt(std::string_view key, int value);

    static float getFloat(std::string_view key, float defaultValue);
    static void setFloat(std::string_view key, float value);

    static std::string getString(std::string_view key, std::string_view defaultValue);
    static void setString(std::string_view key, std::string_view value);

    /// Stored as text, to the second. Throws `FormatError` when the key holds something else.
    static DateTime getDate(std::string_view key, DateTime defaultDate);
    static void setDate(std::string_view key, DateTime date);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    /// Writes the store now, without waiting for the app to go to the background or quit.
    static void Save();
    /// The same without waiting for the disk.
    static void StartSave();
};

}  // namespace orb
