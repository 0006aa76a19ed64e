/*
 * Keeps one component on a lasting object to run queued actions in its frame hook and delayed ones
 * through CallAfter; null actions are dropped.
 */
#include "sdk/kavo_go.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace orb {

KavoGo& KavoGo::Instance() {
    if (!instance) {
        instance = Scene::Create("KavoGo").Add<KavoGo>();
        instance->Object().KeepAcrossScenes();
    }
    return *instance;
}

void KavoGo::InvokeOnMainThread(Action action) {
    if (action) mainThreadActions.push_back(std::move(action));
}

void KavoGo::InvokeDelay(Action action, float delay) {
    if (action) CallAfter(delay, std::move(action));
}

void KavoGo::OnFrame() {
    while (!mainThreadActions.empty()) {
        const Action action = std::move(mainThreadActions.front());
        // Removed before it runs, so an action can queue more, which this loop also runs.
        mainThreadActions.pop_front();
        Guarded("In a queued action", action);
    }
}

}  // namespace orb
