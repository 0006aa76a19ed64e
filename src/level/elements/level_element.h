#pragma once

#include "engine/scene/scene_object.h"

namespace orb {

/// A part of a level that waits until its level is ready, and returns to its start when the world is reset.
class LevelElement : public Component {
public:
    bool IsActive() const { return isActive; }

    /// Sets it going from the pose that it has now. Doing so again changes nothing.
    void Activate();
    void OnLevelReady(SceneObject& levelTransform);
    /// Before the first activation there is no start to return to, and nothing happens.
    void OnWorldReset();

    void OnCreate() override;

protected:
    virtual void TakeStart() {}
    virtual void ReturnToStart() = 0;

private:
    bool isActive = false;
};

/// Seconds of physics steps, counted from the first. It stands still through a pause.
class ElementClock {
public:
    /// False while the game is paused.
    bool Tick();
    float Now() const { return myTime; }

private:
    static constexpr float kNotStarted = -9999;

    float myTime = kNotStarted;
};

/// An element that works in the physics step. It initialises itself in its first step, and again after each reset.
class SteppedElement : public LevelElement {
public:
    void OnStep() override;

protected:
    virtual void Initialize() = 0;
    virtual void Advance(float step) = 0;
    /// Undoes all that happened since `Initialize`, and is called only after it.
    virtual void Restore() {}

    /// On the element's clock.
    float SinceInitialized() const { return clock.Now() - startTime; }

private:
    void ReturnToStart() final;

    ElementClock clock;
    float startTime = 0;
    bool init = true;
};

/// Whether a wait is over, to the nearest physics step.
bool IsDue(double elapsed, double duration);

}  // namespace orb
