#include "engine/platform/sdl_window.h"

#include <algorithm>
#include <string_view>

#include "engine/core/fatal_error.h"
#include "engine/platform/x11_display.h"

namespace orb {
namespace {

/// How much of the desktop a new window may take, leaving room for its frame.
constexpr float kDesktopShare = 0.92f;
constexpr int kSmallestWindowSide = 240;

[[noreturn]] void Fail(const std::string& what) {
    throw FatalError{what + ": " + SDL_GetError()};
}

/// With no display, SDL settles for a driver that shows nothing. That is only right when it was asked for.
bool FellBackToInvisibleDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

PixelSize FitOnDesktop(PixelSize size) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
    if (size.width <= desktop.w && size.height <= desktop.h) return size;
    const float scale = kDesktopShare * std::min(static_cast<float>(desktop.w) / size.width,
                                                 static_cast<float>(desktop.h) / size.height);
    return {static_cast<int>(size.width * scale), static_cast<int>(size.height * scale)};
}

SDL_Window* CreateGlWindow(const std::string& title, PixelSize size, Uint32 flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                          size.height, flags | SDL_WINDOW_OPENGL);
    if (!window) Fail("Cannot create a window with OpenGL ES 3.0");
    return window;
}

}  // namespace

SdlWindow::VideoDriver::VideoDriver(Kind kind) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // A finger must not also arrive as a mouse, nor the other way round.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (kind == Kind::Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot start the video driver");
    if (FellBackToInvisibleDriver()) {
        SDL_Quit();
        throw FatalError{"Cannot open a window: there is no display"};
    }
}

SdlWindow::VideoDriver::~VideoDriver() {
    if (!IsDisplayLost()) SDL_Quit();
}

void SdlWindow::Deleter::operator()(SDL_Window* window) const {
    if (!IsDisplayLost()) SDL_DestroyWindow(window);
}

void SdlWindow::Deleter::operator()(SDL_GLContext context) const {
    if (!IsDisplayLost()) SDL_GL_DeleteContext(context);
}

SdlWindow::SdlWindow(Kind kind, const std::string& title, PixelSize size) : kind_(kind), driver_(kind) {
    window_.reset(IsOnDesktop()
                      ? CreateGlWindow(title, FitOnDesktop(size), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)
                      : CreateGlWindow(title, size, 0));
    context_.reset(SDL_GL_CreateContext(Handle()));
    if (!context_) Fail("Cannot create an OpenGL ES 3.0 context");
    if (!IsOnDesktop()) return;

    WatchX11Display(Handle());
    SDL_SetWindowMinimumSize(Handle(), kSmallestWindowSide, kSmallestWindowSide);
    // Where the driver can, a late frame is shown at once and not a whole refresh later.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

PixelSize SdlWindow::SizeInPixels() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(Handle(), &size.width, &size.height);
    return size;
}

PixelSize SdlWindow::SizeInPoints() const {
    PixelSize size;
    SDL_GetWindowSize(Handle(), &size.width, &size.height);
    return size;
}

bool SdlWindow::IsDisplayLost() {
    return IsX11DisplayLost();
}

void SdlWindow::ResizeOffscreen(PixelSize size) {
    if (size == SizeInPixels()) return;
    decltype(window_) resized(CreateGlWindow("", size, 0));
    if (SDL_GL_MakeCurrent(resized.get(), context_.get()) != 0) Fail("Cannot resize the offscreen surface");
    window_ = std::move(resized);
}

}  // namespace orb

#ifdef __SANITIZE_ADDRESS__
/// Keeps the GL driver loaded to the end, or the leak checker could not tell its allocations from ours.
extern "C" int dlclose(void*) {
    return 0;
}
#endif
