#pragma once

#include "engine/core/geometry.h"

namespace orb {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// A part of the window's surface, from its bottom-left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// The edges of a screen that a notch or rounded corners make unsafe, in pixels.
struct ScreenInsets {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

/// The picture that the game sees: the window's surface less any letterbox bars. It has a size whether or
/// not a window exists (540 x 960 until told otherwise), and its origin is the bottom-left corner.
class Screen {
public:
    static int Width() { return Viewport().width; }
    static int Height() { return Viewport().height; }
    static Vector2 Size() { return Vector2(Width(), Height()); }
    /// Width over height.
    static float Aspect() { return Size().x / Size().y; }

    /// The part in which controls can be seen and reached. On a desktop, all of it.
    static Rect SafeArea();
    static void SetUnsafeInsets(const ScreenInsets& insets);
    /// Takes that many more pixels off its bottom, for a strip that controls must keep clear of.
    static void ReserveBottom(float pixels);

    /// Pixels per inch. A window stands in for a phone held in the hand, so this is the density at which its
    /// shorter side would be as long as a phone's: a drag across it then steers alike on every monitor.
    static float Dpi();
    /// Imposes a density; 0 is a device that does not know its own.
    static void SetDpi(float dpi);

    /// Whether the display is kept from dimming and sleeping.
    static void SetKeepAwake(bool keepAwake);
    static bool KeepsAwake();

    /// The shapes, as width over height, that the game can fill. A surface outside the range gets bars.
    static void SetAspectRange(float narrowest, float widest);

    /// The whole drawable area. A window on a desktop keeps it up to date; otherwise it is whatever is set.
    static PixelSize SurfaceSize();
    static void SetSurfaceSize(PixelSize size);
    /// Where on the surface the picture lies.
    static PixelRect Viewport();
};

}  // namespace orb
