/*
 * Keeps the process's single window and its GL context, on the desktop or offscreen depending on
 * whether `OpenOnDesktop` or `EnsureContext` comes first. On the desktop, a system polls SDL at
 * each input step: window events go to `Engine` and `Screen`, input goes to `Input`, and then
 * cursor, text input and screen saver are set to what the game wants. Once the display is lost,
 * polling and buffer swaps stop and the engine is asked to quit.
 */
#include "engine/platform/window.h"

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/platform/sdl_input.h"
#include "engine/platform/sdl_window.h"
#include "engine/scene/engine.h"

namespace orb {
namespace {

SdlWindow* window = nullptr;

void Open(SdlWindow::Kind kind, const std::string& title) {
    // Made here and not at start-up, so that at exit it closes before the GL driver tears itself down.
    static SdlWindow only(kind, title, Screen::SurfaceSize());
    window = &only;
    // Registered after `only` is built, so it runs before that destructor: during the teardown
    // `HasContext` already answers false.
    std::atexit([] { window = nullptr; });
}

/// Carries the desktop's events to the engine, and the game's wishes to the desktop.
class Desktop final : public System {
public:
    // Makes SDL agree with `typing_`, which starts as false: `ApplyWishes` acts only on a change
    // and would otherwise leave text input running.
    Desktop() { SDL_StopTextInput(); }

    void OnInput() override {
        if (SdlWindow::IsDisplayLost()) return EndWithoutDisplay();
        for (SDL_Event event; SDL_PollEvent(&event);) Receive(event);
        ApplyWishes();
    }

private:
    /// Nobody can see or reach the game any more, but it still has its progress to save.
    void EndWithoutDisplay() {
        Engine& engine = Engine::Current();
        // `drawing` doubles as the mark that this has run, so later frames neither warn nor ask to
        // quit again.
        if (!engine.drawing) return;
        Log::Warning("The display is gone: saving and quitting");
        engine.drawing = false;
        engine.RequestQuit();
    }

    static void Receive(const SDL_Event& event) {
        if (event.type == SDL_QUIT) Engine::Current().RequestQuit();
        if (event.type == SDL_WINDOWEVENT) ReceiveWindowEvent(event.window);

        // In the background only motion and the wheel are dropped; buttons and keys still pass.
        const bool passingOver = event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEWHEEL;
        if (passingOver && Engine::Current().IsInBackground()) return;
        if (auto input = ToInputEvent(event, window->SizeInPoints())) Input::Push(std::move(*input));
    }

    static void ReceiveWindowEvent(const SDL_WindowEvent& event) {
        if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) Engine::Current().SetInBackground(true);
        if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) Engine::Current().SetInBackground(false);
        Screen::SetSurfaceSize(window->SizeInPixels());
    }

    void ApplyWishes() {
        if (Changes(cursor_, Input::GetCursorMode())) {
            SDL_ShowCursor(cursor_ == CursorMode::Visible);
            SDL_SetRelativeMouseMode(cursor_ == CursorMode::Locked ? SDL_TRUE : SDL_FALSE);
        }
        if (Changes(typing_, Input::IsTextInputActive())) typing_ ? SDL_StartTextInput() : SDL_StopTextInput();
        if (Changes(awake_, Screen::KeepsAwake())) awake_ ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }

    template <class T>
    static bool Changes(T& applied, T wished) {
        // `exchange` stores the wish and returns the old value: going from Visible to Locked is
        // true once, then false while the wish stays.
        return std::exchange(applied, wished) != wished;
    }

    CursorMode cursor_ = CursorMode::Visible;
    bool typing_ = false;
    bool awake_ = false;
};

}  // namespace

void Window::OpenOnDesktop(const std::string& title) {
    // `Open` builds its static window only once, so a second call would silently ignore the new
    // kind and title.
    if (window) throw std::logic_error("The window must be opened before anything draws");
    Open(SdlWindow::Kind::Desktop, title);
    Screen::SetSurfaceSize(window->SizeInPixels());
    Engine::Get<Desktop>();
    Engine::Current().drawing = true;
}

bool Window::IsOnDesktop() {
    return window && window->IsOnDesktop();
}

void Window::EnsureContext() {
    if (!window) Open(SdlWindow::Kind::Offscreen, "");
    if (!window->IsOnDesktop()) window->ResizeOffscreen(Screen::SurfaceSize());
}

bool Window::HasContext() {
    return window != nullptr;
}

bool Window::HasLostDisplay() {
    return IsOnDesktop() && SdlWindow::IsDisplayLost();
}

void Window::Present() {
    if (IsOnDesktop() && !SdlWindow::IsDisplayLost()) SDL_GL_SwapWindow(window->Handle());
}

}  // namespace orb
