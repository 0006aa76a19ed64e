#pragma once

#include "engine/scene/template.h"

namespace orb {

inline constexpr int kArenaLevelCount = 54;

/// The arena level that a course file describes, named by its asset name or by an absolute path. An instance is made
/// of authored pieces, which convert and merge when it is started, and has the arena's sky and a `RacingLine`.
/// A wrong file makes instantiating it throw a `CourseError`.
Template ArenaLevelTemplate(const std::string& file);

/// Registers each courses/arena/NN.json under `Game::LevelPath(NN)`.
void RegisterArenaLevels();

}  // namespace orb
