#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace orb {

class LevelFinishActivator;

/// The finish of a level. It is open once every activator beside it has been pressed.
class LevelEnd final : public Component {
public:
    /// Carries the object that the ball is to come to rest on.
    static inline Event<SceneObject&> LevelEndEnterEvent;
    static void FireLevelEndEnter(SceneObject& levelEnd) { LevelEndEnterEvent.Raise(levelEnd); }
    /// Ends the run at `finish`, while the camera draws back over `pullBackSeconds`.
    static void FinishAt(SceneObject& finish, float pullBackSeconds);

    bool isActive = false;  ///< It is open.

    void OnLevelEndTriggerEnter();
    void OnLevelEndTriggerStay();
    void ActivateAllActivators();
    /// How many of its activators are still to be pressed.
    int ActivatorsLeft() const;
    void UpdateActiveState();

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void OnLevelReady();

    std::vector<Ref<LevelFinishActivator>> activators;
    bool updateActiveState = false;
};

/// The unseen trigger in front of a finish.
class LevelGateTrigger final : public Component {
public:
    Ref<LevelEnd> lvend;

    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
};

}  // namespace orb
