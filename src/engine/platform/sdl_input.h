#pragma once

#include <optional>

#include <SDL.h>

#include "engine/platform/input_event.h"
#include "engine/platform/screen.h"

namespace orb {

/// What an SDL event means to `Input`, if anything. Private to the platform layer.
std::optional<InputEvent> ToInputEvent(const SDL_Event& event, PixelSize windowInPoints);

}  // namespace orb
