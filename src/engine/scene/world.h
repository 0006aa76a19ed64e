#pragma once

#include <map>
#include <optional>

#include "engine/scene/phase_list.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/timeline.h"

namespace orb {

/// Every object of one engine, and the rules by which they come to life and go. Private to the scene module.
class World {
public:
    World();
    ~World();
    static World& Current();

    /// The hidden object at the top of a scene.
    static std::unique_ptr<SceneObject> MakeTop(bool editing);
    SceneObject& PlayTop() { return *playTop_; }

    /// Gives each component the creation, enable or disable hooks that its state now calls for.
    void Settle(const std::vector<Component*>& components);
    /// Holds those hooks back until `build` has returned.
    void Build(const Action& build);
    void RunFirstFrames();

    void DestroyLater(SceneObject& object) { doomedObjects_.push_back(object); }
    void DestroyLater(Component& component) { doomedComponents_.push_back(component); }
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    /// Carries out the deferred destruction and frees what is dead. No game code may be on the stack.
    void Sweep();
    void DestroyAll();

    void LoadRequestedScene();

    template <class Hook>
    static void RunHook(Component& component, const Hook& hook) {
        try {
            std::invoke(hook, component);
        } catch (const std::exception& error) {
            Report(component, error);
        }
    }

    Timeline timeline;
    Scheduler scheduler;
    PhaseList stepHooks{Component::kStep, &Component::OnStep};
    PhaseList frameHooks{Component::kFrame, &Component::OnFrame};
    PhaseList afterFrameHooks{Component::kAfterFrame, &Component::OnAfterFrame};

    SceneObject* openTop = nullptr;  ///< Where objects are made and found: the play scene, or an open edit scene.
    std::map<std::string, Action, std::less<>> scenes;
    std::string sceneName;
    std::optional<std::string> requestedScene;

private:
    static void Report(const Component& component, const std::exception& error);
    static bool IsLive(const Component& component);
    void SetRunning(Component& component, bool running);
    void JoinPhases(Component& component);
    bool ShutDown(Component& component);
    bool ShutDownTree(SceneObject& object);

    std::unique_ptr<SceneObject> playTop_;
    int buildDepth_ = 0;
    std::vector<Ref<Component>> heldBack_;
    std::vector<Ref<Component>> awaitingFirstFrame_;
    std::vector<Ref<SceneObject>> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<std::unique_ptr<SceneObject>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
};

}  // namespace orb
