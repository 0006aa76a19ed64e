/*
 * Carries the player from the level list into a run and back, and picks what to show on the
 * return. A tap only opens a dialog; StartLevel and ExitLevel each start one long routine kept in
 * `transition`, and a request made while one is running is dropped. BeginVisit copies the totals
 * and the level's data on the way in, and ExitCo compares the economy with these copies to plan
 * the animations of what was won. Controls are swapped and levels loaded or cleared behind a black
 * screen, with touch switched off before the fade.
 */
#include "economy/economy.h"
#include "engine/scene/time.h"
#include "foundation/globals.h"
#include "foundation/sound/audio.h"
#include "play/camera/orbit_camera.h"
#include "play/run/game.h"
#include "services/consent/wick_gdpr.h"
#include "services/rating/ask_for_rating.h"
#include "ui/dialogs/button_notifications.h"
#include "ui/dialogs/entry_dialogs.h"
#include "ui/dialogs/lives_dialogs.h"
#include "ui/dialogs/menu_prompts.h"
#include "ui/level_select/scroll_levels.h"
#include "ui/user_interface.h"

namespace orb {
namespace {

// An ad needs more than this, so 6 points in total is the first number that allows one. The limit
// for the rating is inclusive and is met at exactly 60.
constexpr int kPointsBeforeAds = 5;
constexpr int kPointsBeforeRating = 60;

Routine WaitFrames(int count) {
    for (int i = 0; i < count; ++i) co_await NextFrame{};
}

// Hands the dialog back so that the number is set in the same expression that opens it, and thus
// before its FadeIn.
template <class Dialog>
Dialog& ForLevel(const Ref<Dialog>& dialog, int levelNumber) {
    dialog->levelNumber = levelNumber;
    return *dialog;
}

/// Leaves no trace of a level, be it one whose load failed.
void ClearLevel() {
    Game::Unpause(false);
    Game::UnloadLevel();
    if (Game::gameState == GameState::NoGame) return;
    OrbitCamera::GetInstance()->Enable(false);
    Game::currentGameMode = GameMode::Unknown;
    Game::SetGameState(GameState::NoGame);
}

}  // namespace

// The lock of the arena is tested before that of the level, so a level in a locked arena names the
// arena even when the level before it is unfinished too. Unknown levels and modes other than
// Normal end after the click sound.
void UserInterface::OnLevelTap(int levelNumber, GameMode gameMode) {
    Audio::PlaySoundButton();
    const LevelData* level = Economy::GetLevelData(levelNumber);
    if (!level || gameMode != GameMode::Normal) return;

    const int arena = EconomySettings::ArenaOfLevel(levelNumber);
    if (Economy::IsArenaLocked(arena)) {
        dialogLockedArena->arenaNumber = arena;
        OpenModalDialog(*dialogLockedArena, false);
    } else if (levelNumber > Economy::GetHighestFinishedLevel(false) + 1) {
        // With 7 as the highest finished level, 8 can be played and 9 is the first to end up here.
        OpenModalDialog(ForLevel(dialogLockedLevel, levelNumber), false);
    } else if (level->HasAllPoints()) {
        OpenModalDialog(ForLevel(dialogPlayRecord, levelNumber), false);
    } else {
        OpenModalDialog(ForLevel(dialogPlayPoints, levelNumber), false);
    }
}

void UserInterface::StartLevel(int levelNumber, GameMode gameMode) {
    if (!transition.IsRunning()) transition = StartRoutine(StartLevelCO(levelNumber, gameMode));
}

void UserInterface::ExitLevel(float delay, GenericDialog* openAfter) {
    if (!transition.IsRunning()) transition = StartRoutine(ExitCo(delay, openAfter));
}

// Ends with the screen still black. The reveal belongs to the respawn, which reaches FinishRespawn
// unless an ad or the dialog for no lives comes first.
Routine UserInterface::StartLevelCO(int levelNumber, GameMode gameMode) {
    co_await FadeOutOfMenu();
    BeginVisit(levelNumber);
    Globals::appState = AppState::loading;
    co_await NextFrame{};

    const std::string path = Game::LevelPath(levelNumber, gameMode == GameMode::Unknown ? "Tutorial." : "Level.");
    // Must be set before ShowGoalOfLevel, which reads the mode to show or hide the wildcard
    // display.
    Game::currentGameMode = gameMode;
    Game::LoadLevel(path, levelNumber);
    while (Game::IsLevelLoading()) co_await NextFrame{};
    co_await NextFrame{};
    if (Game::gameState != GameState::LevelReady) {
        Log::Error("The level {} could not be loaded", path);
        // Awaited directly, because ExitLevel would do nothing here: this routine is itself the
        // running `transition`. The usual way back also restores the menu, its music and touch.
        co_await ExitCo(0, nullptr);
        co_return;
    }

    ShowRunControls();
    ShowGoalOfLevel(levelNumber);
    Audio::StartMusic(MusicMode::game, kMusicFadeSpeed);
    co_await WaitFrames(3);
    Game::Respawn(false, 0);
    // From here on OnWillDie and OnGameFinish react; both ignore their events in other app states.
    Globals::appState = AppState::game;
    SetTouchActive(true);
}

Routine UserInterface::FadeOutOfMenu() {
    constexpr float kSlideSeconds = 0.06f, kBlackSeconds = 0.3f, kScrollSeconds = 0.25f;
    SetTouchActive(false);
    buttonNotifications->SlideOut();
    co_await WaitFrames(2);
    co_await RealSeconds{kSlideSeconds};
    co_await NextFrame{};

    Audio::StopMusic(kMusicFadeSpeed);
    FadeBlackScreen(1, kBlackSeconds);
    scrollLevels->FadeOut(kScrollSeconds);
    while (!IsScreenBlack()) co_await NextFrame{};
    // Waits for the black, since this also puts the top menu back to full alpha, which would
    // otherwise be seen.
    HideMenuControls();
}

// Takes the snapshots that the way back is measured against. `levelDataOnGameStart` lasts for the
// whole visit, while `levelDataOnLevelStart` is renewed by each restart. A level without data gets
// an empty LevelData.
void UserInterface::BeginVisit(int levelNumber) {
    const LevelData* level = Economy::GetLevelData(levelNumber);
    visitedLevel = levelNumber;
    onLevelStartTotalPoints = Economy::totalPoints();
    levelDataOnGameStart = levelDataOnLevelStart = level ? level->Copy() : LevelData{};
    // PlanMenuAnimations leaves the plan alone when nothing was won, so without this the
    // animations of the visit before would play again.
    ResetMenuAnimationsData();
}

// Compares the totals of all levels, and holds until the next BeginVisit, so PromptAfterLevel can
// still ask after the animations are over.
bool UserInterface::HasGainedPoints() const {
    return Economy::totalPoints() > onLevelStartTotalPoints;
}

Routine UserInterface::ExitCo(float delay, Ref<GenericDialog> openAfter) {
    if (delay > 0) co_await RealSeconds{delay};
    SetTouchActive(false);
    Globals::appState = AppState::loading;
    Economy::RefreshHighestFinishedLevel();
    PlanMenuAnimations();
    co_await FadeOutOfLevel();

    Globals::appState = AppState::menu;
    co_await FadeIntoMenu();
    DoMenuAnimations();
    // Gives MenuAnimations, if it was started, a frame in which to raise `isAnimating` before the
    // loop tests it.
    co_await NextFrame{};
    while (isAnimating) co_await NextFrame{};
    // Has to wait for the animations, as it lets the totals follow the economy again and would cut
    // short a gain being counted in.
    SettleMenu();
    co_await PromptAfterLevel(openAfter);
}

Routine UserInterface::FadeOutOfLevel() {
    constexpr float kBlackSeconds = 0.2f;
    // A dialog of the run may have darkened the level. The black takes over that alpha first, so
    // the fade goes on from there and not from clear.
    TurnDarkenIntoBlack();
    FadeBlackScreen(1, kBlackSeconds);
    Audio::StopMusic(kMusicFadeSpeed);
    SyncDisplays(false);
    while (!IsScreenBlack()) co_await NextFrame{};
    ClearLevel();
    co_await NextFrame{};
}

Routine UserInterface::FadeIntoMenu() {
    constexpr float kBlackSeconds = 0.25f, kScrollSeconds = 0.4f, kRestSeconds = 0.1f;
    HideRunControls();
    ShowMenuControls();
    scrollLevels->JumpToLevel(visitedLevel);
    if (const LevelData* level = Economy::GetLevelData(visitedLevel); level && level->IsFinished()) {
        // The last argument is true when the level was first finished during this visit:
        // unfinished in the snapshot, finished now.
        scrollLevels->MakeRoomForPoints(visitedLevel, !levelDataOnGameStart.IsFinished());
    }
    FadeBlackScreen(0, kBlackSeconds);
    scrollLevels->FadeIn(kScrollSeconds);
    Audio::StartMusic(MusicMode::menu, kMusicFadeSpeed);
    while (!scrollLevels->IsFadedIn()) co_await NextFrame{};
    co_await Seconds{kRestSeconds};
}

void UserInterface::SettleMenu() {
    scrollLevels->UpdateAspect();
    SyncDisplays(true);
    const double saveStart = Time::Real();
    Economy::Save();
    Log::Info("Economy.Save took:{:.5f}", Time::Real() - saveStart);
    // With a dialog open the pulse stays off; CloseModalDialog can start it when the last one
    // goes.
    if (!TopModalDialog()) scrollLevels->StartHighlightNextLevel();
    Economy::RefreshActiveNotifications();
    buttonNotifications->HideBadge();
    buttonNotifications->SlideIn();
}

// Warns once for each dip: the flag is raised when the warning is shown, and OnLivesChanged clears
// it when the lives rise above the limit. With no lives at all there is no warning.
bool UserInterface::ShouldWarnOfLowLives() const {
    return !shownLowLivesDialog && !TopModalDialog() && Economy::lives() > 0 &&
           Economy::lives() <= EconomySettings::lowLivesAmount;
}

/// At most one of: the dialog that was asked for, the warning of low lives, an ad, and the request for a rating.
Routine UserInterface::PromptAfterLevel(Ref<GenericDialog> openAfter) {
    constexpr float kWarningDelay = 0.2f, kAdDelay = 0.5f;
    constexpr auto kLocation = AdManager::AdLocationName::BackToMenu;
    bool mayAskForRating = false;
    if (openAfter) {
        OpenModalDialog(*openAfter, false);
    } else if (ShouldWarnOfLowLives()) {
        shownLowLivesDialog = true;
        co_await Seconds{kWarningDelay};
        OpenModalDialog(*dialogLowLives, false);
    } else if (animateUnlockArenas.empty() && Economy::totalPoints() > kPointsBeforeAds &&
               Economy::CanShowAd(kLocation)) {
        co_await Seconds{kAdDelay};
        // Asked again: without an ad, nothing would bring the music back.
        if (Economy::CanShowAd(kLocation)) Audio::StopMusic(kMusicFadeSpeed);
        Economy::ShowAd(kLocation);
    } else {
        mayAskForRating = HasGainedPoints() && Economy::totalPoints() >= kPointsBeforeRating;
    }
    Game::UnloadResources();
    WickGDPR::UpdateConsent();
    co_await NextFrame{};

    SetTouchActive(true);
    // Chosen above but opened only now, after the consent update and with touch back on.
    if (mayAskForRating && AskForRating::CanAskForRating()) OpenModalDialog(*dialogRateOurApp, false);
}

void UserInterface::ResetMenuAnimationsData() {
    animateUnlockArenas.clear();
    animatePointsLevelNumber = 0;
}

// If the level went from 2 points to 4 and the total from 18 to 20, the level is animated from 2
// to 4 and the arenas are looked up between 18 and 20.
void UserInterface::PlanMenuAnimations() {
    if (!HasGainedPoints()) return;
    animatePointsLevelNumber = visitedLevel;
    animatePointsFrom = levelDataOnGameStart.currentPoints;
    animatePointsTo = Economy::GetLevelData(visitedLevel)->currentPoints;
    animateUnlockArenas = EconomySettings::ArenasUnlockedBetween(onLevelStartTotalPoints, Economy::totalPoints());
}

// A level number of 0 means that nothing is planned.
void UserInterface::DoMenuAnimations() {
    if (animatePointsLevelNumber != 0) StartRoutine(MenuAnimations());
}

Routine UserInterface::MenuAnimations() {
    constexpr float kPauseBeforeUnlock = 0.3f;
    isAnimating = true;
    scrollLevels->ShowLevelPoints(animatePointsLevelNumber, animatePointsFrom, animatePointsTo);
    while (scrollLevels->isAnimating()) co_await NextFrame{};

    if (!animateUnlockArenas.empty()) co_await Seconds{kPauseBeforeUnlock};
    for (const int arena : animateUnlockArenas) {
        scrollLevels->ShowUnlockArena(arena, arena == animateUnlockArenas.front());
        co_await NextFrame{};
        while (scrollLevels->isScrolling()) co_await NextFrame{};
    }
    while (scrollLevels->isAnimating()) co_await NextFrame{};
    // Comes before the flag is lowered, so that a dialog opened here is already on the stack when
    // SettleMenu and ShouldWarnOfLowLives look for one.
    OfferOwedWildcards();
    isAnimating = false;
}

}  // namespace orb
