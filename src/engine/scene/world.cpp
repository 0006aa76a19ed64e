/*
 * Takes components through creation, enabling, first frame, disabling and destruction, and
 * replaces scenes. Settle starts what has become live, but during a Build it holds components back
 * until the outermost one ends. Destruction runs the hooks first, then detaches the victim and
 * keeps its memory until Sweep, so code still running inside it stays valid. Flags change before
 * the hook they guard, because a hook may re-enter these methods.
 */
#include "engine/scene/world.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace orb {
namespace {

World* current = nullptr;

}  // namespace

World::World() : playTop_(MakeTop(false)) {
    if (current) throw std::logic_error("Only one engine can run at a time");
    current = this;
    openTop = playTop_.get();
}

World::~World() {
    current = nullptr;
}

World& World::Current() {
    if (!current) throw std::logic_error("No engine is running");
    return *current;
}

// The top has no parent, which is how SceneObject::Parent recognises a scene's root objects and
// returns null for them.
std::unique_ptr<SceneObject> World::MakeTop(bool editing) {
    std::unique_ptr<SceneObject> top(new SceneObject);
    top->editing_ = editing;
    return top;
}

void World::Report(const Component& component, const std::exception& error) {
    Log::Error("In {} of '{}': {}", TypeName(typeid(component)), component.Object().name, error.what());
}

bool World::IsLive(const Component& component) {
    const SceneObject& object = component.Object();
    return !component.dying_ && !object.dying_ && !object.editing_ && object.activeInHierarchy_;
}

// Two passes, so that OnCreate has run on the whole batch before the first OnEnable. The second
// asks IsLive again, since a hook may have destroyed or deactivated something.
void World::Settle(const std::vector<Component*>& components) {
    if (buildDepth_ > 0) {
        heldBack_.insert(heldBack_.end(), components.begin(), components.end());
        return;
    }
    for (Component* component : components) {
        if (IsLive(*component) && !std::exchange(component->created_, true)) RunHook(*component, &Component::OnCreate);
    }
    for (Component* component : components) {
        SetRunning(*component, component->created_ && component->enabled_ && IsLive(*component));
    }
}

void World::SetRunning(Component& component, bool running) {
    if (std::exchange(component.running_, running) == running) return;
    if (!running) {
        for (PhaseList* list : {&stepHooks, &frameHooks, &afterFrameHooks}) list->Remove(component);
    } else if (component.hadFirstFrame_) {
        JoinPhases(component);
    } else {
        // Toggling before the first frame can queue a component twice; hadFirstFrame_ keeps the
        // hook from running twice.
        awaitingFirstFrame_.push_back(component);
    }
    RunHook(component, running ? &Component::OnEnable : &Component::OnDisable);
}

void World::JoinPhases(Component& component) {
    for (PhaseList* list : {&stepHooks, &frameHooks, &afterFrameHooks}) list->Add(component);
}

void World::Build(const Action& build) {
    ++buildDepth_;
    std::exception_ptr failure;
    try {
        build();
    } catch (...) {
        // The failure waits until the depth is restored and the held-back components are settled;
        // otherwise later builds would never reach depth 0.
        failure = std::current_exception();
    }
    if (--buildDepth_ == 0) {
        std::vector<Component*> built;
        for (const Ref<Component>& component : std::exchange(heldBack_, {})) {
            if (component) built.push_back(component.Get());
        }
        Settle(built);
    }
    if (failure) std::rethrow_exception(failure);
}

void World::RunFirstFrames() {
    // What a first frame creates is appended, and has its own in the same pass.
    for (size_t i = 0; i < awaitingFirstFrame_.size(); ++i) {
        Component* component = awaitingFirstFrame_[i].Get();
        // A component that is switched off is skipped with hadFirstFrame_ still false, so enabling
        // it queues it again.
        if (!component || !component->running_ || std::exchange(component->hadFirstFrame_, true)) continue;
        // Joins before the hook, so that a component which disables itself in OnFirstFrame is
        // taken out of the lists again.
        JoinPhases(*component);
        RunHook(*component, &Component::OnFirstFrame);
    }
    awaitingFirstFrame_.clear();
}

bool World::ShutDown(Component& component) {
    // OnDisable may itself destroy the object, which comes back here and finishes the job.
    const bool hasHooksToRun = component.created_;
    component.dying_ = true;
    SetRunning(component, false);
    if (std::exchange(component.created_, false)) RunHook(component, &Component::OnDestroy);
    return hasHooksToRun;
}

// Returns whether any component had been created. A repeat finds those flags cleared, so it
// returns true only if the hooks brought in something new.
bool World::ShutDownTree(SceneObject& object) {
    object.dying_ = true;
    bool ranHooks = false;
    for (Component* component : object.GetAll<Component>()) ranHooks |= ShutDown(*component);
    for (SceneObject* child : object.Children()) {
        // Children is a copy, and a hook may have moved this child elsewhere since.
        if (child->parent_ == &object) ranHooks |= ShutDownTree(*child);
    }
    return ranHooks;
}

void World::DestroyNow(SceneObject& object) {
    if (object.dying_) return;
    // The hooks may add to the tree, so it is walked until nothing in it is left to shut down.
    while (ShutDownTree(object)) {
    }
    if (!object.IsAlive()) return;  // A hook destroyed one of its parents.

    for (SceneObject* member : object.Tree(Search::All)) {
        for (const auto& component : member->components_) component->Retire();
        member->activeInHierarchy_ = false;
        member->Retire();
    }
    deadObjects_.push_back(object.Detach());
}

void World::DestroyNow(Component& component) {
    if (component.dying_) return;
    ShutDown(component);
    if (!component.IsAlive()) return;
    component.Retire();
    auto& siblings = component.Object().components_;
    // Looked up after the hooks, which may have changed the list.
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    deadComponents_.push_back(std::move(*place));
    siblings.erase(place);
}

void World::Sweep() {
    const auto destroyAll = [this](auto& doomed) {
        // Takes the whole list, so what the hooks doom meanwhile lands in a fresh one for the next
        // round.
        for (const auto& victim : std::exchange(doomed, {})) {
            if (victim) DestroyNow(*victim);
        }
    };
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
        destroyAll(doomedComponents_);
        destroyAll(doomedObjects_);
    }
    deadComponents_.clear();
    deadObjects_.clear();
}

void World::DestroyAll() {
    while (playTop_->ChildCount() > 0) DestroyNow(playTop_->Child(playTop_->ChildCount() - 1));
    // Cleared after the objects are gone, so that tasks started by their last hooks go too.
    scheduler.Clear();
    Sweep();
    scenes.clear();
}

void World::LoadRequestedScene() {
    if (!requestedScene) return;
    // The request is taken before any hook runs, so one made during this load stays for the next
    // call.
    sceneName = *std::exchange(requestedScene, std::nullopt);
    for (SceneObject* root : playTop_->Children()) {
        // The list is a copy, so a hook may have put a former root under another object; Parent is
        // then set and it is spared here.
        if (!root->kept_ && !root->Parent()) DestroyNow(*root);
    }
    Guarded("In the scene " + sceneName, [this] { Build(scenes.at(sceneName)); });
}

}  // namespace orb
