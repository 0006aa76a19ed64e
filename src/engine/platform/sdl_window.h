#pragma once

#include <memory>
#include <string>

#include <SDL.h>

#include "engine/platform/screen.h"

namespace orb {

/// Owns SDL's video driver, one window and its GL context. Private to the platform layer.
class SdlWindow {
public:
    enum class Kind { Desktop, Offscreen };

    SdlWindow(Kind kind, const std::string& title, PixelSize size);

    bool IsOnDesktop() const { return kind_ == Kind::Desktop; }
    SDL_Window* Handle() const { return window_.get(); }
    PixelSize SizeInPixels() const;
    /// The size in the units of mouse positions, which are larger than pixels on a dense screen.
    PixelSize SizeInPoints() const;

    /// An offscreen surface cannot change its size, so the context moves to a new one.
    void ResizeOffscreen(PixelSize size);

    /// Whether the desktop's display server has gone. Nothing may then ask SDL for anything that waits for
    /// an answer from it, closing the window included: such a wait would never end.
    static bool IsDisplayLost();

private:
    struct VideoDriver {
        explicit VideoDriver(Kind kind);
        ~VideoDriver();
    };
    struct Deleter {
        void operator()(SDL_Window* window) const;
        void operator()(SDL_GLContext context) const;
    };

    Kind kind_;
    VideoDriver driver_;
    std::unique_ptr<SDL_Window, Deleter> window_;
    std::unique_ptr<void, Deleter> context_;
};

}  // namespace orb
