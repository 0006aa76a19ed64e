#pragma once

#include <string>

namespace orb {

struct Data_User;
struct GameData;

/// A record as it is saved: one JSON object.
std::string ToSavedText(const Data_User& record);
std::string ToSavedText(const GameData& record);
/// Whether the two would be saved as the same text, found without writing either.
bool SavedAlike(const Data_User& a, const Data_User& b);

/// Reads the record that the preferences hold under `key`, starting from a new one. A field that is missing or of the
/// wrong type keeps its new value. False, with `record` untouched, when there is nothing to read; a text that is no
/// record at all is then reported and kept under `key` + ".damaged".
bool LoadRecord(const std::string& key, Data_User& record);
bool LoadRecord(const std::string& key, GameData& record);

}  // namespace orb
