#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/action.h"
#include "engine/scene/system.h"

namespace orb {

class Clock;
class World;

/// The frame loop, and the owner of the scene and the systems. One runs at a time, on one thread.
class Engine {
public:
    Engine(Clock& clock, uint64_t seed);
    ~Engine();
    static Engine& Current();
    static bool IsRunning();

    /// The system of that type, made on first use.
    template <class T>
    static T& Get() {
        T* system = Find<T>();
        return system ? *system : Add<T>();
    }
    /// Makes a system that needs arguments.
    template <class T, class... Args>
    static T& Add(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        instance<T> = system.get();
        Current().systems_.push_back(std::move(system));
        return *instance<T>;
    }
    /// Null when it was never made or has ended.
    template <class T>
    static T* Find() {
        return instance<T>.Get();
    }

    /// Runs `action` at the start of the next frame, unless its owner is gone by then.
    static void Post(const Tracked* owner, Action action);

    /// One frame, covering the time that the clock has moved since the last.
    void RunFrame();
    /// Runs frames, sleeping to keep to the frame rate, until a quit is asked for; then quits.
    void Run();
    void RequestQuit() { quitRequested_ = true; }
    /// Takes back a request that has not been acted on yet.
    void CancelQuit() { quitRequested_ = hasQuit_; }
    bool IsQuitRequested() const { return quitRequested_; }
    /// Gives the quit hooks, once.
    void Quit();

    /// In the background the game stands still, as on a phone; only real time goes on.
    void SetInBackground(bool inBackground);
    bool IsInBackground() const { return inBackground_; }

    Clock& GetClock() const { return clock_; }

    int targetFrameRate = 60;  ///< 0 or less sets no limit.
    bool drawing = false;      ///< Whether frames are drawn.

private:
    template <class T>
    static inline Ref<T> instance;

    void RunSystems(void (System::*hook)());
    void RunPosted();
    void RunSteps();
    void RunUpdates();

    Clock& clock_;
    std::unique_ptr<World> world_;
    std::vector<std::unique_ptr<System>> systems_;
    std::vector<std::pair<Handle, Action>> posted_;
    bool inBackground_ = false;
    bool quitRequested_ = false;
    bool hasQuit_ = false;
};

}  // namespace orb
