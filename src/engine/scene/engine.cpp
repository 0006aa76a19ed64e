#include "engine/scene/engine.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"

namespace orb {
namespace {

constexpr int kBackgroundFrameRate = 10;

Engine* current = nullptr;

void NotifyActiveObjects(World& world, const std::function<void(Component&)>& hook) {
    for (SceneObject* object : world.PlayTop().Tree()) object->Notify(hook);
}

}  // namespace

Engine::Engine(Clock& clock, uint64_t seed) : clock_(clock), world_(std::make_unique<World>()) {
    current = this;
    Random::Shared() = Random(seed);
    world_->timeline.realFrameTime = clock.Elapsed();
}

Engine::~Engine() {
    world_->DestroyAll();
    posted_.clear();
    while (!systems_.empty()) {
        // Out of the list first: a destructor may ask for another system.
        const std::unique_ptr<System> last = std::move(systems_.back());
        systems_.pop_back();
    }
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("No engine is running");
    return *current;
}

bool Engine::IsRunning() {
    return current != nullptr;
}

void Engine::Post(const Tracked* owner, Action action) {
    Current().posted_.emplace_back(owner->GetHandle(), std::move(action));
}

void Engine::RunFrame() {
    RunSystems(&System::OnInput);
    if (inBackground_) {
        world_->timeline.realFrameTime = clock_.Elapsed();
        if (drawing) RunSystems(&System::OnDraw);
        return;
    }

    world_->timeline.BeginFrame(clock_.Elapsed());
    world_->LoadRequestedScene();
    RunPosted();
    RunSystems(&System::OnFrameBegin);
    world_->RunFirstFrames();
    RunSteps();
    RunUpdates();
    RunSystems(&System::OnBeforeDraw);
    if (drawing) RunSystems(&System::OnDraw);
    world_->scheduler.Reach(Wait::Kind::EndOfFrame);
    world_->Sweep();
}

void Engine::RunSteps() {
    while (world_->timeline.BeginStep()) {
        RunSystems(&System::OnBeforeStep);
        world_->stepHooks.Run();
        RunSystems(&System::OnStep);
        world_->scheduler.Reach(Wait::Kind::Step);
        world_->RunFirstFrames();
    }
    RunSystems(&System::OnAfterSteps);
}

void Engine::RunUpdates() {
    // First frames are caught up between the phases, so that nothing is drawn before it has set itself up.
    RunSystems(&System::OnUiInput);
    world_->RunFirstFrames();
    world_->frameHooks.Run();
    world_->scheduler.RunFrame();
    RunSystems(&System::OnTween);
    RunSystems(&System::OnAnimate);
    world_->RunFirstFrames();
    world_->afterFrameHooks.Run();
}

void Engine::RunSystems(void (System::*hook)()) {
    for (size_t i = 0; i < systems_.size(); ++i) Guarded("In the engine", [&] { (*systems_[i].*hook)(); });
}

void Engine::RunPosted() {
    for (const auto& [owner, action] : std::exchange(posted_, {})) {
        if (owner.IsAlive()) Guarded("In a posted call", action);
    }
}

void Engine::Run() {
    double due = clock_.Elapsed();
    while (!quitRequested_) {
        RunFrame();
        const int rate = inBackground_ ? kBackgroundFrameRate : targetFrameRate;
        const double now = clock_.Elapsed();
        // Counting on from the last deadline keeps oversleeping from adding up; a late frame is not made up for.
        due = std::max(due + (rate > 0 ? 1.0 / rate : 0), now);
        if (due > now) clock_.Sleep(due - now);
    }
    Quit();
}

void Engine::Quit() {
    if (std::exchange(hasQuit_, true)) return;
    quitRequested_ = true;
    // As on a phone, the game leaves the foreground before it ends, so what saves on the way out runs too.
    SetInBackground(true);
    NotifyActiveObjects(*world_, &Component::OnQuit);
    RunSystems(&System::OnQuit);
}

void Engine::SetInBackground(bool inBackground) {
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    NotifyActiveObjects(*world_, [=](Component& component) { component.OnFocus(!inBackground); });
    NotifyActiveObjects(*world_, [=](Component& component) { component.OnBackground(inBackground); });
    for (size_t i = 0; i < systems_.size(); ++i) {
        Guarded("In the engine", [&] { systems_[i]->OnBackground(inBackground); });
    }
}

}  // namespace orb
