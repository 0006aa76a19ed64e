#pragma once

#include <optional>

#include "foundation/events/notification.h"
#include "foundation/singleton.h"
#include "play/run/game_state.h"
#include "play/run/level_status.h"

namespace orb {

class BallBehaviour;
class BallRolv;
class GameTimeKeeper;
class OrbitCamera;
class ParticleSystem;
struct RunMap;
class RunShell;

/// The run: its state, its level, and the flows between start, fall, pause and finish. It sits on the object
/// "_GAME_"; in a scene without one the static operations do nothing.
class Game final : public Singleton<Game>, public IEventListener {
public:
    /// Writing this directly changes the state without the event, and leaves the previous state as it is.
    static inline GameState gameState = GameState::NoGame;
    static inline GameState gameStatePrevious = GameState::NoGame;
    static inline GameMode currentGameMode = GameMode::Unknown;
    static inline int currentLevelNumber = -1;
    static inline std::string currentLevelName;

    static inline Event<> GameStateChangedEvent;
    static inline Event<> GameStartEvent;       ///< The first move of a run.
    static inline Event<> GameWillFinishEvent;  ///< The ball has reached the finish.
    static inline Event<> GameFinishEvent;      ///< It has come to rest there.
    static inline Event<> WillDieEvent;
    static inline Event<> WillRespawnEvent;  ///< The arena shell is to continue or cancel the respawn.
    static inline Event<int> CheckpointActivatedEvent;

    static void FireGameStateChangedEvent() { GameStateChangedEvent.Raise(); }
    static void FireGameStartEvent() { GameStartEvent.Raise(); }
    static void FireGameWillFinishEvent() { GameWillFinishEvent.Raise(); }
    static void FireGameFinishEvent() { GameFinishEvent.Raise(); }
    static void FireWillDieEvent() { WillDieEvent.Raise(); }
    static void FireWillRespawnEvent() { WillRespawnEvent.Raise(); }
    static void FireCheckpointActivatedEvent(int checkPointNumber) { CheckpointActivatedEvent.Raise(checkPointNumber); }

    Ref<ParticleSystem> par_win;
    int count_checkpoint = 0;  ///< Instant checkpoints passed or skipped in this run.
    bool no_skip = false;      ///< A skip has already gone to the last place before the finish.

    static Game* GetInstance();
    static void SetGameState(GameState state);
    static bool IsPlaying() { return gameState == GameState::Playing; }

    /// Seconds of play in this run, to the hundredth.
    static float levelTime();
    static bool touchActive();
    static void SetTouchActive(bool active);
    static bool dying();
    static void SetDying(bool isDying);
    static bool ballActive();
    static bool ballAirborne();
    static void StopBall();

    static void Pause();
    static void Unpause(bool restorePreviousState);

    /// Lets go of unused assets at the end of this frame, or some five seconds from now.
    static void UnloadResources();
    static void UnloadResourcesLater();

    // Levels (game_level.cpp)

    /// "LevelTemplates/Level.07/Level.07".
    static std::string LevelPath(int levelNumber, std::string_view prefix = "Level.");
    static void LoadLevel(int levelNumber) { LoadLevel(LevelPath(levelNumber), levelNumber); }
    static void LoadLevel(const std::string& templatePath, int levelNumber);
    static bool IsLevelLoading();
    static void UnloadLevel();
    static void ResetLevel();
    /// Starts the ball on the map in play, or on the event map, a moment from now.
    void InitBall();
    void InitBallEvent();
    void StartGameForDebug();

    // Respawn and skip (game_respawn.cpp)

    static void Respawn(bool restart, float delay);
    static void CancelRespawn();
    static void ContinueRespawn();
    void DoContinueRespawn();
    void Init_BallFaling() { DoContinueRespawn(); }
    /// Moves the ball on to the next checkpoint, for the free skip, a ticket or an ad.
    void Skip_point();

    // Start, finish and win (game_finish.cpp)

    /// For a player who leaves between the finish and its booking.
    void CancelWin() { pendingWin.Stop(); }
    void AddListener() override;
    void RemoveListener() override;
    void OnNotify(EventList::EventName eventName, const EventArguments& args) override;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnAfterFrame() override;

private:
    static inline bool unloadResources = false;
    static inline bool unloadResourcesLater = false;
    static inline int unloadResourcesFrameCounter = 0;

    static Ref<BallBehaviour> Ball();
    bool IsRunUnderWay() const { return gameStarted && !gameFinished; }
    void DoPause(GameState pauseState);
    void DoUnpause(bool restorePreviousState);

    void DoLoadLevel(const std::string& templatePath, int levelNumber);
    Routine LoadLevelRoutine(std::string templatePath, int levelNumber);
    void PlaceLevel(SceneObject& level);
    void AdoptLevel(SceneObject* level);
    void DoStartLevel();
    void DoUnloadLevel();
    void DoResetLevel();
    void SetSpawnPointToLevelStart();
    void StartBallOn(const RunMap* map);
    void MoveSpawnTo(const Vector3& position, const Quaternion& rotation);

    void OnBallWillDie();
    void DoRespawn(bool restart, float delay);
    Routine RespawnAfter(bool restart, float delay);
    void DoRespawnInstant(bool restart);
    void DoCancelRespawn() { DoPause(GameState::CanceledSpawn); }
    void DoContinueRespawnSkip();
    void RestartRun();
    void RespawnUnder(RunShell& shell);
    void PayForFall(RunShell& shell);
    void Complete();

    void OnGameStart();
    void OnGameFinish(SceneObject& levelEnd);
    void WIN();
    void OnStartNewLevel(RunShell& shell);
    void OnReachingCheckpoint(RunShell& shell);
    void OnWinLevel(RunShell& shell);
    void OnUseHelp();

    Ref<GameTimeKeeper> gameTimeKeeper;
    Ref<BallBehaviour> ball;
    Ref<BallRolv> ballRolv;
    Ref<OrbitCamera> orbitCamera;

    Ref<SceneObject> levelCurrent;
    Ref<SceneObject> levelCurrentStart;
    Ref<SceneObject> levelCurrentFinish;
    bool levelLoading = false;
    bool gameStarted = false;
    bool gameFinished = false;
    std::optional<LevelStatus> levelStatus;
    DelayedCall pendingWin;
};

}  // namespace orb
