/*
 * Translates SDL's events into the engine's own and gives nothing for those it has no use for.
 * Mouse and finger positions both pass through `ToScreen`, which turns fractions of the window
 * into pixels of the picture. It reads the surface and viewport from `Screen` at that moment, so
 * these must be up to date before events are translated.
 */
#include "engine/platform/sdl_input.h"

namespace orb {
namespace {

Vector2 ToVector(PixelSize size) {
    return Vector2(size.width, size.height);
}

/// From fractions of the window, counted from its top-left corner.
Vector2 ToScreen(Vector2 fraction) {
    const PixelRect picture = Screen::Viewport();
    // The vertical axis is flipped, then the picture's corner taken off. On a surface of 1920 x
    // 1080 with the picture at x = 555, the fraction (0.5, 0.25) becomes (405, 810). A position on
    // a letterbox bar falls outside the picture, below zero or beyond its size.
    return Vector2(fraction.x, 1 - fraction.y) * ToVector(Screen::SurfaceSize()) - Vector2(picture.x, picture.y);
}

Vector2 MouseToScreen(int x, int y, PixelSize window) {
    // The half aims at the middle of a point: in a window 100 wide, 0 to 99 become 0.005 to 0.995,
    // which stays symmetrical when flipped.
    return ToScreen(Vector2(x + 0.5f, y + 0.5f) / ToVector(window));
}

InputEvent FromMotion(const SDL_MouseMotionEvent& motion, PixelSize window) {
    // Movement needs scale but no offset. With 800 points across 1600 pixels, a move of 5 points
    // is 10 pixels; `yrel` is negated because SDL counts downwards.
    const Vector2 pixelsPerPoint = ToVector(Screen::SurfaceSize()) / ToVector(window);
    return MouseMoveEvent{MouseToScreen(motion.x, motion.y, window),
                          Vector2(motion.xrel, -motion.yrel) * pixelsPerPoint};
}

std::optional<InputEvent> FromButton(const SDL_MouseButtonEvent& event, PixelSize window) {
    const auto as = [&](MouseButton button) {
        return MouseButtonEvent{button, event.state == SDL_PRESSED, MouseToScreen(event.x, event.y, window)};
    };
    switch (event.button) {
        case SDL_BUTTON_LEFT: return as(MouseButton::Left);
        case SDL_BUTTON_RIGHT: return as(MouseButton::Right);
        case SDL_BUTTON_MIDDLE: return as(MouseButton::Middle);
        default: return std::nullopt;
    }
}

InputEvent FromFinger(const SDL_TouchFingerEvent& finger, TouchPhase phase) {
    // SDL gives finger positions as fractions already, so the window's size in points is not
    // needed.
    return TouchEvent{static_cast<int>(finger.fingerId), phase, ToScreen({finger.x, finger.y})};
}

// The repeat flag is not looked at, so a key held down gives one pressed event after another.
std::optional<InputEvent> FromKey(const SDL_KeyboardEvent& event) {
    const auto as = [&](Key key) { return KeyEvent{key, event.state == SDL_PRESSED}; };
    switch (event.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return as(Key::Back);
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return as(Key::Enter);
        case SDLK_SPACE: return as(Key::Space);
        case SDLK_BACKSPACE: return as(Key::Backspace);
        case SDLK_DELETE: return as(Key::Delete);
        case SDLK_TAB: return as(Key::Tab);
        case SDLK_HOME: return as(Key::Home);
        case SDLK_END: return as(Key::End);
        case SDLK_UP: return as(Key::Up);
        case SDLK_DOWN: return as(Key::Down);
        case SDLK_LEFT: return as(Key::Left);
        case SDLK_RIGHT: return as(Key::Right);
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<InputEvent> ToInputEvent(const SDL_Event& event, PixelSize windowInPoints) {
    switch (event.type) {
        case SDL_MOUSEMOTION: return FromMotion(event.motion, windowInPoints);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return FromButton(event.button, windowInPoints);
        case SDL_MOUSEWHEEL: return WheelEvent{event.wheel.preciseY};
        case SDL_FINGERDOWN: return FromFinger(event.tfinger, TouchPhase::Began);
        case SDL_FINGERMOTION: return FromFinger(event.tfinger, TouchPhase::Moved);
        case SDL_FINGERUP: return FromFinger(event.tfinger, TouchPhase::Ended);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return FromKey(event.key);
        case SDL_TEXTINPUT: return TextEvent{event.text.text};
        default: return std::nullopt;
    }
}

}  // namespace orb
