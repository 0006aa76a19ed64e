#pragma once

#include "economy/level_data.h"
#include "play/run/game_state.h"
#include "services/ads/ad_manager.h"
#include "ui/shell/shell_view.h"

namespace orb {

namespace GDPR {
enum class ConsentStatus;
}

/// The arena layer's shell, on the object "UI": the flows between consent, the menu and a run. Input is off for the
/// length of every transition, so that none can start during another.
class UserInterface final : public ShellView {
public:
    /// Null where the meta layer runs.
    static UserInterface* GetInstance();
    static bool touchActive() { return m_touchActive; }
    static void SetTouchActive(bool active);
    /// While the finger is caught, the ball is not steered.
    static void TouchCatch(bool catched);

    bool isAnimating = false;         ///< The return to the menu waits while this is set.
    LevelData levelDataOnGameStart;   ///< The level's record when it was entered.
    LevelData levelDataOnLevelStart;  ///< The same at the last restart.

    /// For the loader, once the level select has built its pages.
    void Init();

    void OnButtonPause();
    void OnButtonMenu();
    void OnButtonReset();
    void OnButtonSound(Button& button);
    void OnButtonMusic(Button& button);
    void OnButtonNotifications();
    void OnButtonHelp();
    void OnDisplayLives();

    // Consent and the first dialogs (shell/start_flow.cpp)

    void DoAfterLoadingFinished();
    void OnButtonConsent();

    // Into a level and back (shell/level_flow.cpp)

    /// Opens the dialog that fits the level.
    void OnLevelTap(int levelNumber, GameMode gameMode);
    /// A level that cannot be loaded leads back to the menu.
    void StartLevel(int levelNumber, GameMode gameMode);
    /// `openAfter`, if given, takes the place of whatever else the menu would bring up.
    void ExitLevel(float delay, GenericDialog* openAfter);

    // Within a level (shell/respawn_flow.cpp)

    /// Back to the last checkpoint.
    void OnResetGame();
    /// Back to the start.
    void OnRestartGame();
    /// Lets a respawn go on, be it one that was held up for want of a life.
    void FinishRespawn();

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnBackground(bool inBackground) override;

private:
    static constexpr float kMusicFadeSpeed = 2;

    static bool CanPause();
    void OnBackKey();
    void OnScrollingFinish();

    void ShowConsentWindow();
    void OnConsentResponse(GDPR::ConsentStatus status);
    void LoadWithConsent();
    void OpenWelcomeDialog();
    void OfferOwedWildcards();

    Routine StartLevelCO(int levelNumber, GameMode gameMode);
    Routine FadeOutOfMenu();
    void BeginVisit(int levelNumber);
    Routine ExitCo(float delay, Ref<GenericDialog> openAfter);
    Routine FadeOutOfLevel();
    Routine FadeIntoMenu();
    void SettleMenu();
    Routine PromptAfterLevel(Ref<GenericDialog> openAfter);
    bool HasGainedPoints() const;
    bool ShouldWarnOfLowLives() const;
    void ResetMenuAnimationsData();
    void PlanMenuAnimations();
    void DoMenuAnimations();
    Routine MenuAnimations();

    void ListenToRun();
    void OnWillDie();
    void OnWillRespawn();
    void ShowRespawnAd(AdManager::AdLocationName location);
    void ShowNoLivesDialog();
    void OnAdFinished();
    void OnRewardedAdFinished(bool succes);
    void OnLivesChanged(int deltaLives);
    void OnGameWillFinish();
    void OnGameFinish();
    void OnCheckpointActivated(int checkpointNumber);

    static inline bool m_touchActive = true;

    RoutineHandle transition;
    int visitedLevel = 0;
    int onLevelStartTotalPoints = 0;
    bool shownLowLivesDialog = false;
    int animatePointsLevelNumber = 0;  ///< 0 when no points were won.
    int animatePointsFrom = 0;
    int animatePointsTo = 0;
    std::vector<int> animateUnlockArenas;
};

}  // namespace orb
