/*
 * Passes typed reads and writes on to the platform's preferences store and keeps no copy of its
 * own. Two types have no direct form there: booleans travel through the integer accessors and
 * dates through text, so each such pair of getter and setter must keep agreeing on its encoding.
 */
#include "foundation/user_prefs.h"

#include "engine/platform/preferences.h"
#include "foundation/format_error.h"

namespace orb {

bool UserPrefs::getBool(std::string_view key, bool defaultValue) {
    // The default becomes 0 or 1 on the way in. A stored integer other than 0 reads as true, 2 for
    // example.
    return getInt(key, defaultValue) != 0;
}

void UserPrefs::setBool(std::string_view key, bool value) {
    setInt(key, value);
}

int UserPrefs::getInt(std::string_view key, int defaultValue) {
    return Preferences::GetInt(key, defaultValue);
}

void UserPrefs::setInt(std::string_view key, int value) {
    Preferences::SetInt(key, value);
}

float UserPrefs::getFloat(std::string_view key, float defaultValue) {
    return Preferences::GetFloat(key, defaultValue);
}

void UserPrefs::setFloat(std::string_view key, float value) {
    Preferences::SetFloat(key, value);
}

std::string UserPrefs::getString(std::string_view key, std::string_view defaultValue) {
    return Preferences::GetString(key, defaultValue);
}

void UserPrefs::setString(std::string_view key, std::string_view value) {
    Preferences::SetString(key, value);
}

DateTime UserPrefs::getDate(std::string_view key, DateTime defaultDate) {
    // An absent key is settled before parsing, so from here on a text that does not parse is an
    // error and is not hidden behind the default.
    if (!HasKey(key)) return defaultDate;
    const std::string text = Preferences::GetString(key);
    if (const std::optional<DateTime> date = DateTime::Parse(text)) return *date;
    throw FormatError("a date", text);
}

void UserPrefs::setDate(std::string_view key, DateTime date) {
    // getDate reads this text with DateTime::Parse, so the two formats have to match.
    setString(key, date.ToString());
}

bool UserPrefs::HasKey(std::string_view key) {
    return Preferences::HasKey(key);
}

void UserPrefs::DeleteKey(std::string_view key) {
    Preferences::DeleteKey(key);
}

void UserPrefs::Save() {
    Preferences::Save();
}

void UserPrefs::StartSave() {
    Preferences::StartSave();
}

}  // namespace orb
