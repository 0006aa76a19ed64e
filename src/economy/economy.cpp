/*
 * Keeps the stocks of lives and wildcards with their lifetime counters, runs the play time timer,
 * and decides when progress is loaded and saved. `Init` runs on the first frame and at each return
 * to the foreground, but loads and subscribes only once. From then on `OnAfterFrame` compares
 * progress with what was last saved and writes any difference. The static operations work on the
 * one `instance`, and changes to either stock go through `ChangeStock`.
 */
#include "economy/economy.h"

#include "economy/counting.h"
#include "economy/economy_play_time_timer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "play/run/arena_link.h"
#include "play/run/game.h"
#include "services/service_settings.h"

namespace orb {
namespace {

/// False when more is taken than there is.
bool ChangeStock(int& stock, int change, int most, Event<int>& changed) {
    // Judged before the stock changes. Taking 5 from 3 gives false and leaves 0, and the event
    // still carries -5. Comparing with `-stock` avoids a sum that could overflow.
    const bool isCovered = change >= -stock;
    stock = CappedSum(stock, change, most);
    changed.Raise(change);
    return isCovered;
}

}  // namespace

void Economy::OnCreate() {
    // A second economy removes its own object and leaves the first in charge.
    if (instance) return Object().DestroyNow();
    instance = this;
    ArenaLink::economy = this;
    newLevelTimesURL = ServiceSettings::Current().economySettingsUrl;
}

void Economy::Init() {
    dateAppReceivedFocus = Time::Utc();
    // `exchange` gives the old value, so this block runs once. Subscribing again on a later return
    // would handle each event twice.
    if (!std::exchange(isLoaded, true)) {
        LoadInfoFromStoredPrefs();
        Game::GameStateChangedEvent.Subscribe(this, &Economy::GameStateChanged);
        Game::CheckpointActivatedEvent.Subscribe(this, &Economy::CheckpointReached);
    }
    RequestNewSettings();
    InitPlayTimeTimer();
    InitNotifications();
    RefreshHighestFinishedLevel();
}

void Economy::OnBackground(bool inBackground) {
    if (inBackground) {
        PausePlayTimeTimer();
        SaveInfoToStoredPrefs();
        return;
    }
    Log::Info("!!!App received FOCUS!!!");
    // Comes before the timer is started, because a first pass creates the timer. On later passes
    // the timer exists, and the next call resumes it after the pause.
    Init();
    StartPlayTimeTimer();
    if (notificationsManager->CheckForCheating()) RefreshActiveNotifications();
}

void Economy::OnQuit() {
    SaveInfoToStoredPrefs();
    hasQuit = true;
}

void Economy::OnDestroy() {
    // A quit has already saved, so this covers only an object that is destroyed without one.
    if (!hasQuit) SaveInfoToStoredPrefs();
}

void Economy::Save() {
    if (instance) instance->SaveInfoToStoredPrefs();
}

// A crash or a power cut must not give back a life that a level took, nor take a record or a reward away. What
// is saved is compared with what was last written, rather than trusting each change to ask for a save.
void Economy::OnAfterFrame() {
    if (!isLoaded) return;
    TakeProgress();
    // An empty `savedProgress` differs from any progress, so the first check after loading writes
    // if nothing has been saved yet.
    if (progress != savedProgress) SaveInfoToStoredPrefs();
}

bool Economy::AddLives(int livesToAdd) {
    if (!instance) return true;
    return ChangeStock(instance->_lives, livesToAdd, EconomySettings::maxLives, LivesChangedEvent);
}

bool Economy::AddWildcards(int wildcardsToAdd) {
    // Unlike `AddLives`, a change of zero gives false here and raises no event.
    if (wildcardsToAdd == 0) return false;
    if (!instance) return true;
    return ChangeStock(instance->_wildcards, wildcardsToAdd, EconomySettings::maxWildcards, WildcardsChangedEvent);
}

bool Economy::ConsumeLife() {
    if (!instance) return true;
    // With no life left the counters below stay as they are, though `LivesChangedEvent` has been
    // raised with -1.
    if (!AddLives(-1)) return false;
    instance->_totalLivesSpent = CappedSum(totalLivesSpent(), 1);
    instance->_livesSpentPerWildcard = CappedSum(livesSpentPerWildcard(), 1);
    return true;
}

bool Economy::ConsumeWildcard() {
    if (!instance) return true;
    if (!AddWildcards(-1)) return false;
    instance->_totalWildcardsSpent = CappedSum(totalWildcardsSpent(), 1);
    // Starts the count of lives per wildcard afresh; `ConsumeLife` adds to it.
    instance->_livesSpentPerWildcard = 0;
    return true;
}

void Economy::RewardLives(int reward) {
    // The totals take the whole reward, even when the stock is near its maximum and can hold only
    // part of it.
    _totalLivesRewarded = CappedSum(_totalLivesRewarded, reward);
    livesRewardedPerPlayTime = CappedSum(livesRewardedPerPlayTime, reward);
    AddLives(reward);
}

void Economy::InitPlayTimeTimer() {
    Log::Info("init play timer");
    if (playTimeTimer) return;
    playTimeTimer = Object().Add<EconomyPlayTimeTimer>();
    // The timer carries on from the stored total, so the load in `Init` has to come first.
    playTimeTimer->Init(totalPlayTime);
    playTimeTimer->PlayTimeTriggerEvent.Subscribe(this, &Economy::PlayTimeChanged);
    playTimeTimer->StartTimer();
}

void Economy::StartPlayTimeTimer() {
    if (playTimeTimer) playTimeTimer->StartTimer();
}

void Economy::PausePlayTimeTimer() {
    if (playTimeTimer) playTimeTimer->PauseTimer();
}

void Economy::PlayTimeChanged(const std::string& /*newPlayTimeString*/) {
    // A new bracket of play time begins, and `RewardLives` counts up from zero again.
    livesRewardedPerPlayTime = 0;
}

int Economy::GetTotalPlayTime() {
    if (!instance) return 0;
    if (instance->playTimeTimer) return instance->playTimeTimer->GetTotalPlayTime();
    Log::Warning("PlayTimeTimer NOT FOUND !!!");
    return 0;
}

}  // namespace orb
