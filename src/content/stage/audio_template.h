#pragma once

#include "engine/scene/template.h"

namespace orb {

/// The object "Audio": the sound manager with its clips. `firstTune` is the one that it holds at the start and plays
/// for menus. A layer that never changes the music's mode hears no other, and is better off with "music_game".
Template AudioTemplate(std::string firstTune = "music_menu");

}  // namespace orb
