#pragma once

#include "engine/scene/component.h"

namespace orb {

// Components that only mark an object for whoever reads the scene.

class GameMaster final : public Component {};
class GameSimulator final : public Component {};
class GameSimulatorTriggerStartRec final : public Component {};
class GameSimulatorTriggerStopRec final : public Component {};
class FinishAnimationTrigger final : public Component {};

class LevelStart final : public Component {
public:
    Ref<SceneObject> particles;
};

}  // namespace orb
