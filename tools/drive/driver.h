#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "drive/drive_error.h"
#include "engine/core/clock.h"

namespace orb::drive {

/// The real game without a window, on a simulated clock, played as a person would: by pointer and keys alone.
/// Times are real seconds, whatever the game's time scale. What cannot be done throws `DriveError`.
class Driver {
public:
    static constexpr int kDefaultFps = 60;
    static constexpr double kPatience = 10;

    /// Launches the game and runs its first frame. `prepare` comes before that, with the engine running: the
    /// place to store preferences, change the device profile or register a scene.
    explicit Driver(const LaunchOptions& options, int fps = kDefaultFps, const Action& prepare = {});

    // Time

    void RunFrame();
    void Wait(double seconds);
    /// False when `isDone` did not come true within the limit.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& isDone, double limitSeconds = kPatience);
    /// Moves the calendar alone.
    void MoveClock(double hours);
    double Elapsed() const { return clock_.Elapsed(); }

    // The player's hand. Points are fractions of the screen, from its bottom-left corner.

    /// Waits until the control of that name can be pressed, and presses it through the real hit test.
    void Tap(std::string_view name);
    void TapAt(Vector2 point);
    void Drag(Vector2 from, Vector2 to, double seconds);
    void Type(std::string text);
    void Back();

    /// The parts of a drag. They run no frame; the next one sees them.
    void Press(Vector2 point);
    void MoveTo(Vector2 point);
    void Release();

    // Coming and going

    void Background();
    void Foreground();
    /// Quits as closing the window would. Once the game has quit, by this or by itself, time stands still.
    void Quit() { app_.engine.Quit(); }
    bool HasQuit() const { return app_.engine.IsQuitRequested(); }
    /// While set, the game's own wish to quit is waved away.
    bool refuseQuit = false;
    /// While set, every frame is drawn as in the game, and its time with the drawing is added to `frameMs`.
    bool drawEveryFrame = false;
    std::vector<double> frameMs;

    // The player's eyes

    /// The names of the controls that can be pressed now, foremost first.
    std::vector<std::string> Controls() const;
    bool CanTap(std::string_view name) const;
    std::vector<std::string> Texts() const;
    /// Writes the screen as PNG.
    void Shot(const std::string& path) const;

    const LaunchOptions& Options() const { return options_; }

private:
    int FramesIn(double seconds) const;
    bool IsOnScreen() const { return !app_.engine.IsInBackground(); }
    void RequireOnScreen() const;
    void DeliverInput();

    LaunchOptions options_;
    int fps_;
    SimulatedClock clock_;
    App app_;
    Vector2 pointer_;  ///< In pixels.
};

}  // namespace orb::drive
