#pragma once

namespace orb {

enum class GameState {
    NoGame = -1,
    CanceledSpawn = 1,  ///< A respawn was called off; the world is frozen.
    WillSpawn = 2,      ///< A respawn waits for its delay.
    LevelLoading = 11,
    LevelReady = 12,
    Playing = 21,
    ReadyToStart = 22,     ///< The ball waits at the level start for its first move.
    ReadyToContinue = 23,  ///< The same at a checkpoint.
    Paused = 24,
    Finished = 25,
    SpawningForStart = 26,
    SpawningForRestart = 27,
    SpawningForReset = 28,  ///< After a fall, with the world left as it is.
};

enum class GameMode { Unknown = -1, Normal = 1, NormalWildcard = 2 };

const char* ToString(GameState state);

}  // namespace orb
