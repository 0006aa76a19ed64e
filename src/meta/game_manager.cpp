#include "meta/game_manager.h"

#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "meta/data/record_repair.h"
#include "meta/data/saved_text.h"
#include "meta/splash/system_config.h"
#include "sdk/tracker/analytics_client.h"

namespace orb {
namespace {

constexpr const char* kRecordKey = "Data_User";
constexpr int kSeasonDays = 30;

}  // namespace

void GameManager::OnCreate() {
    Object().KeepAcrossScenes();
    Instance = this;
    const bool wasSaved = LoadRecord(kRecordKey, data);
    RepairRecord(data, *this);
    if (wasSaved) WriteData(data);
    SystemConfig::SetTargetFps();
}

void GameManager::OnFirstFrame() {
    Get_levelGame();
    Random_Bestrw();
    Get_idTheme();
    StartRoutine(RecordSession());
    if (CheckNewDay()) Add_TimeBonus();
    if (data.timeEndBattlepass.empty()) {
        data.timeEndBattlepass = (Time::Utc() + TimeSpan::FromDays(kSeasonDays)).ToString();
    }
}

// A crash or a power cut must not cost a win, a reward or a purchase: whatever a frame changed is on the disk
// before the next one starts. The record is open to every screen, so no writer is trusted to say it changed it:
// each frame compares every saved field with what was last written. Coins that land only move from what is owed
// to the record, so they change nothing that is written.
void GameManager::OnAfterFrame() {
    TakeOwed();
    if (!written || !SavedAlike(owed, *written)) SaveData();
}

void GameManager::OnBackground(bool inBackground) {
    if (inBackground) SaveData();
}

void GameManager::SaveData() {
    data.lastActiveTime = Time::Utc().ToString();
    TakeOwed();
    WriteData(owed);
}

void GameManager::TakeOwed() {
    owed = data;
    OnBeforeSave.Raise(owed);
}

void GameManager::WriteData(const Data_User& record) {
    Preferences::SetString(kRecordKey, ToSavedText(record));
    Preferences::StartSave();
    written = record;
}

void GameManager::LoadScene(std::string_view name) const {
    Scene::Load(name);
}

void GameManager::LogEventFirebase(const std::string& log) const {
    if (auto* client = firebaseIsReady ? IAnalyticsClient::Find() : nullptr) client->LogEvent(log, {});
}

Routine GameManager::RecordSession() {
    isSessionRecorded = false;
    const auto lastActive = DateTime::Parse(data.lastActiveTime);
    if (lastActive && (Time::Utc() - *lastActive).TotalSeconds() < duration) co_return;

    co_await RealSeconds{static_cast<double>(minEngageDuration)};
    isSessionRecorded = true;
    OnSessionRecorded.Raise(++data.session);
}

bool GameManager::CheckNewDay() {
    const DateTime now = Time::Utc();
    const auto dayEnd = DateTime::Parse(data.timedailybonus);
    if (dayEnd && *dayEnd > now) return false;

    const DateTime midnight = now.Date() + TimeSpan::FromDays(1);
    data.timedailybonus = (midnight + TimeSpan::FromSeconds(std::min(now.TimeOfDay().Seconds(), 1))).ToString();
    data.count_bonus = 0;
    return true;
}

void GameManager::Add_TimeBonus() {
    if (!HasTimeBonusLeft()) return;
    data.timeEnd = (Time::Utc() + TimeSpan::FromMinutes(ListCoinBonus[data.count_bonus].time)).ToString();
}

}  // namespace orb
