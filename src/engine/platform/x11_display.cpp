#include "engine/platform/x11_display.h"

#include <atomic>

#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace orb {
namespace {

std::atomic<bool> lost = false;

// Xlib's own handler exits; returning from this one leads on to the exit handler.
int MarkLost(Display* /*display*/) {
    lost = true;
    return 0;
}

// Returning from this one, where Xlib's own would exit, leaves the display flagged as broken.
void GoOn(Display* /*display*/, void* /*unused*/) {}

}  // namespace

void WatchX11Display(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    XSetIOErrorHandler(MarkLost);
    XSetIOErrorExitHandler(info.info.x11.display, GoOn, nullptr);
}

bool IsX11DisplayLost() {
    return lost;
}

}  // namespace orb
