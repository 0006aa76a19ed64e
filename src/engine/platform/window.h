#pragma once

#include <string>

namespace orb {

/// The surface that is drawn to, with its OpenGL ES 3.0 context. Nothing is made until something asks, so
/// the frame loop runs without GL. The context then lasts as long as the process: whatever owns GL objects
/// can free them whenever it goes. `Screen` has the surface's size and the picture's place on it.
class Window {
public:
    /// Opens a resizable window of the screen's size, or smaller if the desktop is. From then on it feeds
    /// `Input` and `Screen`; losing the focus is going to the background, and closing it is a quit.
    /// It switches the engine's drawing on. Call it before anything draws or reads input. It is a `FatalError` when
    /// there is no display or no GL.
    static void OpenOnDesktop(const std::string& title);
    /// Whether someone is watching, so that every frame has to be drawn.
    static bool IsOnDesktop();
    /// Whether the window's display went away under it. That is a quit, with drawing switched off.
    static bool HasLostDisplay();

    /// Call before using GL. Without a window on the desktop it makes an offscreen surface, and keeps that
    /// at the size of `Screen::SurfaceSize`. Cheap once it exists. It is a `FatalError` when there is no GL.
    static void EnsureContext();
    static bool HasContext();

    /// Shows what was drawn to the default framebuffer (8 bits a channel, no depth, one sample).
    static void Present();
};

}  // namespace orb
