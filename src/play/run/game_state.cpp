/*
 * Gives each game state its enumerator's name as text.
 */
#include "play/run/game_state.h"

namespace orb {

const char* ToString(GameState state) {
    switch (state) {
        case GameState::NoGame: return "NoGame";
        case GameState::CanceledSpawn: return "CanceledSpawn";
        case GameState::WillSpawn: return "WillSpawn";
        case GameState::LevelLoading: return "LevelLoading";
        case GameState::LevelReady: return "LevelReady";
        case GameState::Playing: return "Playing";
        case GameState::ReadyToStart: return "ReadyToStart";
        case GameState::ReadyToContinue: return "ReadyToContinue";
        case GameState::Paused: return "Paused";
        case GameState::Finished: return "Finished";
        case GameState::SpawningForStart: return "SpawningForStart";
        case GameState::SpawningForRestart: return "SpawningForRestart";
        case GameState::SpawningForReset: return "SpawningForReset";
    }
    // Reached only by a value that is no enumerator, such as a cast number. The switch has no
    // default, so a compiler that checks enum switches can warn when a new state lacks its name
    // here.
    return "";
}

}  // namespace orb
