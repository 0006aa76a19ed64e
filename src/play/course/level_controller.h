#pragma once

#include "play/course/level_merge.h"

namespace orb {

/// An event about one level, which is named by its root. Several levels can exist at once.
class LevelEvent : public Event<SceneObject&> {
public:
    /// Runs `handler`, which takes no argument, only for the level that `owner` is part of.
    template <class Owner, class Handler>
    Subscription SubscribeOwn(Owner* owner, Handler handler) {
        return Subscribe(owner, [owner, run = BindHandler<>(owner, std::move(handler))](SceneObject& level) {
            if (&owner->Object().Root() == &level) run();
        });
    }
};

/// On the root of a level: brings its pieces to life, in order, and tells them about it.
class LevelController final : public Component {
public:
    /// Authored pieces turn into what is played.
    static inline LevelEvent LevelInPlaceEvent;
    /// Elements arm themselves. It comes again each time that the same level is started.
    static inline LevelEvent LevelReadyEvent;
    /// After every world reset.
    static inline LevelEvent LevelFinishResetEvent;
    /// The level counts as finished before: its activators start out pressed.
    static inline LevelEvent LevelFinishedBeforeEvent;
    static inline LevelEvent LevelDestroyEvent;

    static void FireLevelInPlace(SceneObject& level) { LevelInPlaceEvent.Raise(level); }
    static void FireLevelReady(SceneObject& level) { LevelReadyEvent.Raise(level); }
    static void FireLevelFinishReset(SceneObject& level) { LevelFinishResetEvent.Raise(level); }
    static void FireLevelFinishedBefore(SceneObject& level) { LevelFinishedBeforeEvent.Raise(level); }
    static void FireLevelDestroy(SceneObject& level) { LevelDestroyEvent.Raise(level); }

    /// The markers among a level's own children; null when it has none, or for no level.
    static SceneObject* GetStartObject(const SceneObject* level);
    static SceneObject* GetFinishObject(const SceneObject* level);

    bool optimized = false;  ///< The merge pass has run.
    MergedLevel merged;

    /// At the end of this frame, puts the level in place, merges it if that is still to do, and makes it ready.
    void StartLevel() { Component::StartRoutine(StartRoutine()); }
    void SetInPlace() { FireLevelInPlace(Object()); }
    /// Runs the merge pass, which leaves the colliders of `merged` switched off.
    void Optimize();
    void SetReady() { FireLevelReady(Object()); }

    /// From start to finish as the crow flies; -1 without both markers.
    float GetLength() const;
    int GetObjectCount() const;
    void CacheObjectCount() { cacheObjectCount = GetObjectCount(); }
    void PrintObjectCount();
    /// Counts down from 3 in the log, for a developer who wants to watch what comes next.
    Routine StartCounter(std::string message);

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override { FireLevelDestroy(Object()); }

private:
    Routine StartRoutine();
    void OnAfterWorldReset() { FireLevelFinishReset(Object()); }

    int cacheObjectCount = 0;
};

}  // namespace orb
