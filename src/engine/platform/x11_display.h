#pragma once

#include <SDL.h>

namespace orb {

/// Lets the game outlive the X server of its window. Xlib's answer to a broken connection is to exit from inside
/// whatever call noticed it, without the game's quit, and the teardown run by that exit then waits for the dead
/// server forever. Once watched, the connection is only marked as lost, every later call on it fails at once, and
/// the game can end in order. Does nothing for a window on another kind of desktop. Private to the platform layer.
void WatchX11Display(SDL_Window* window);
bool IsX11DisplayLost();

}  // namespace orb
