/*
 * Runs the game frame by frame on a clock of its own and feeds it input as a player would. Input
 * is queued first and reaches the game in the frames that follow, so the gestures end by running
 * frames until the queue is empty. Everything that passes time goes through RunFrame, which does
 * nothing once the game has quit.
 */
#include "drive/driver.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/platform/http.h"
#include "engine/platform/input.h"
#include "engine/platform/quit_signals.h"
#include "engine/render/graphics.h"
#include "engine/ui/inspection.h"

namespace orb::drive {

// The preparation has to come before the start, and one frame has run by the time the constructor
// returns.
Driver::Driver(const LaunchOptions& options, int fps, const Action& prepare)
    : options_(options), fps_(fps), app_(options, clock_) {
    if (prepare) prepare();
    app_.Start();
    RunFrame();
}

void Driver::RunFrame() {
    if (WasQuitSignalled()) throw DriveError("interrupted");
    if (HasQuit()) return;
    // The network keeps real time. Racing ahead of it would make every answer seem minutes late.
    if (Http::IsBusy()) SystemClock().Sleep(1.0 / fps_);
    clock_.Sleep(1.0 / fps_);
    // Started after the sleeps, so that they do not count towards the frame's time.
    const SystemClock stopwatch;
    // The engine draws within the frame, as in the game. A picture taken by hand after it would lay every canvas
    // out a second time.
    app_.engine.drawing = drawEveryFrame;
    app_.engine.RunFrame();
    if (drawEveryFrame) frameMs.push_back(stopwatch.Elapsed() * 1000);
    // Must come before the test below, or a refused quit would still be acted on.
    if (refuseQuit) app_.engine.CancelQuit();
    if (HasQuit()) Quit();
}

void Driver::Wait(double seconds) {
    for (int frames = FramesIn(seconds); frames > 0; --frames) RunFrame();
}

// The condition is tested before the count, so success in the very last frame still counts, and a
// limit of 0 tests once without running a frame.
bool Driver::WaitUntil(const std::function<bool()>& isDone, double limitSeconds) {
    for (int frames = FramesIn(limitSeconds); !isDone(); --frames) {
        if (frames == 0) return false;
        RunFrame();
    }
    return true;
}

void Driver::MoveClock(double hours) {
    clock_.ShiftUtc(TimeSpan::FromHours(hours));
    RunFrame();
}

void Driver::Tap(std::string_view name) {
    RequireOnScreen();
    if (!WaitUntil([&] { return CanTap(name); })) {
        throw DriveError(fmt::format("'{}' could not be pressed within {} s; these can: [{}]", name, kPatience,
                                     fmt::join(Controls(), ", ")));
    }
    // No frame has run since CanTap saw the name, so the search finds it. Of several controls with
    // one name, the first is pressed.
    const auto controls = PressableControls();
    TapAt(std::ranges::find(controls, name, &PressableControl::name)->center / Screen::Size());
}

void Driver::TapAt(Vector2 point) {
    Press(point);
    Release();
    DeliverInput();
}

void Driver::Drag(Vector2 from, Vector2 to, double seconds) {
    Press(from);
    DeliverInput();
    // At least one move, so that even a drag of 0 seconds arrives at its end.
    const int frames = std::max(1, FramesIn(seconds));
    for (int frame = 1; frame <= frames; ++frame) {
        // In four frames the finger goes a quarter of the way each time; the last share is exactly
        // 1.
        MoveTo(from + (to - from) * (static_cast<float>(frame) / frames));
        RunFrame();
    }
    Release();
    DeliverInput();
}

void Driver::Type(std::string text) {
    RequireOnScreen();
    if (!WaitUntil(Input::IsTextInputActive)) throw DriveError("no text field has the keyboard");
    Input::Push(TextEvent{std::move(text)});
    DeliverInput();
}

void Driver::Back() {
    RequireOnScreen();
    Input::Push(KeyEvent{Key::Back, true});
    Input::Push(KeyEvent{Key::Back, false});
    DeliverInput();
}

void Driver::Press(Vector2 point) {
    RequireOnScreen();
    // Kept in pixels, for the next move to measure its delta from and for the release to happen
    // at.
    pointer_ = point * Screen::Size();
    Input::Push(MouseButtonEvent{MouseButton::Left, true, pointer_});
}

void Driver::MoveTo(Vector2 point) {
    const Vector2 previous = std::exchange(pointer_, point * Screen::Size());
    Input::Push(MouseMoveEvent{pointer_, pointer_ - previous});
}

// Does not check the screen as Press does: Hand's destructor lifts through here, and an exception
// leaving a destructor ends the program.
void Driver::Release() {
    Input::Push(MouseButtonEvent{MouseButton::Left, false, pointer_});
}

void Driver::Background() {
    app_.engine.SetInBackground(true);
}

void Driver::Foreground() {
    if (HasQuit()) throw DriveError("the game has quit");
    app_.engine.SetInBackground(false);
    RunFrame();
}

std::vector<std::string> Driver::Controls() const {
    std::vector<std::string> names;
    if (!IsOnScreen()) return names;
    for (PressableControl& control : PressableControls()) names.push_back(std::move(control.name));
    return names;
}

bool Driver::CanTap(std::string_view name) const {
    return std::ranges::count(Controls(), name) > 0;
}

std::vector<std::string> Driver::Texts() const {
    return VisibleTexts();
}

void Driver::Shot(const std::string& path) const {
    Graphics::Screenshot().SavePng(path);
}

int Driver::FramesIn(double seconds) const {
    // Rounds to the nearest frame: at 60 a second, 0.5 s is 30 frames and 0.004 s is none.
    return static_cast<int>(std::lround(seconds * fps_));
}

void Driver::RequireOnScreen() const {
    if (!IsOnScreen()) throw DriveError(HasQuit() ? "the game has quit" : "the game is in the background");
}

// Stops when the game leaves the screen, since after a quit RunFrame no longer empties the queue
// and the loop would not end.
void Driver::DeliverInput() {
    while (Input::HasPendingEvents() && IsOnScreen()) RunFrame();
}

}  // namespace orb::drive
