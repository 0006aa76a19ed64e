/*
 * Loads the usage record on creation and writes it back when a skin is unlocked, the game goes to
 * the background or it quits. The start date lives under a key of its own, so replacing an
 * unreadable record does not restart the count of days.
 */
#include "meta/data/database.h"

#include "engine/platform/preferences.h"
#include "engine/scene/time.h"
#include "meta/data/saved_text.h"
#include "sdk/tracker/tracker_manager.h"

namespace orb {
namespace {

constexpr const char* kRecordKey = "DATABASE";
constexpr const char* kStartDateKey = "DATE_INITIALIZED";

}  // namespace

void Database::OnCreate() {
    if (!instance) instance = this;
    ReadData();
}

void Database::ReadData() {
    // Asked before `SaveData` can create the key. A damaged record still counts as an earlier
    // session.
    isFirstSession = !Preferences::HasKey(kRecordKey);
    if (!LoadRecord(kRecordKey, database)) {
        database = {};
        SaveData();
    }
    SetStartDate();
}

void Database::SaveData() const {
    Preferences::SetString(kRecordKey, ToSavedText(database));
}

void Database::SetStartDate() {
    if (const auto start = DateTime::Parse(Preferences::GetString(kStartDateKey))) {
        dayActive = (Time::Local() - *start).Days();
    } else {
        Preferences::SetString(kStartDateKey, Time::Local().ToString());
    }
}

void Database::UnlockSkinHop(int skin) {
    database.hopSkins.at(skin) = true;
    database.curHop = skin;
    SaveData();
}

void Database::OnBackground(bool inBackground) {
    if (!inBackground) return;
    // The exchange moves the mark to now, so each trip to the background adds only the time since
    // the last: at 90 and then 150 seconds, it adds 90 and 60.
    database.timePlay += static_cast<int>(Time::Now() - std::exchange(lastTimePlay, Time::Now()));
    SaveData();
    TrackerManager::SetUserProperties(
        USER_PROPERTIES{USER_PROPERTIES_TYPE::time_play, std::to_string(database.timePlay)});
}

}  // namespace orb
