/*
 * Starts a level in a fixed order and answers questions about its markers and size. At the end of
 * the frame the routine raises the in-place event, runs the merge if it has not run yet, switches
 * the merged colliders on and raises the ready event, so whoever listens for that one finds the
 * level merged. World resets and the controller's destruction are passed on as level events.
 */
#include "play/course/level_controller.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "foundation/events/event_manager.h"

namespace orb {

SceneObject* LevelController::GetStartObject(const SceneObject* level) {
    if (!level) return nullptr;
    SceneObject* start = level->FindChild("Level Start");
    return start ? start : level->FindChild("Level Start Old");
}

SceneObject* LevelController::GetFinishObject(const SceneObject* level) {
    return level ? level->FindChild("Level Finish") : nullptr;
}

void LevelController::OnCreate() {
    if (SceneObject* leftover = Object().FindChild("CameraFly")) {
        Log::Info("TEMPORARY: destroy cameraFly object ... de acolo vin warnigurile de missing reference");
        leftover->Destroy();
    }
}

void LevelController::OnFirstFrame() {
    EventManager::AfterWorldResetEvent.Subscribe(this, &LevelController::OnAfterWorldReset);
}

Routine LevelController::StartRoutine() {
    co_await EndOfFrame{};
    SetInPlace();
    if (!optimized) Optimize();
    // The merge hands these over switched off. A second start of the same level skips the merge
    // but still comes through here; empty references are passed over.
    for (const auto& collider : merged.allColliders) {
        if (collider) collider->SetEnabled(true);
    }
    SetReady();
}

void LevelController::Optimize() {
    // Destroyed at once rather than later, so that the count taken next leaves it out.
    if (SceneObject* leftover = Scene::Find("CameraFly")) leftover->DestroyNow();
    CacheObjectCount();
    const SystemClock stopwatch;
    merged = MergeLevel(Object());
    optimized = true;
    Log::Info("OPTIMIZED '{}' in {:.5f}", Object().name, stopwatch.Elapsed());
    CallAfter(0.1, &LevelController::PrintObjectCount);
}

float LevelController::GetLength() const {
    const SceneObject* start = GetStartObject(&Object());
    const SceneObject* finish = GetFinishObject(&Object());
    // Markers at (0, 0, 0) and (3, 0, 4) give 5.
    return start && finish ? distance(start->Position(), finish->Position()) : -1;
}

int LevelController::GetObjectCount() const {
    return static_cast<int>(Object().Tree().size());
}

void LevelController::PrintObjectCount() {
    Log::Info("SceneObjects in level '{}' = {} (before optimization = {})", Object().name, GetObjectCount(),
              cacheObjectCount);
}

Routine LevelController::StartCounter(std::string message) {
    for (int count = 3; count > 0; --count) {
        Log::Info("{} in {}", message, count);
        co_await Seconds{1};
    }
}

}  // namespace orb
