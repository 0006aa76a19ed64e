#pragma once

#include "level/authoring/pieces/box_pieces.h"
#include "level/authoring/pieces/marker.h"

namespace orb {

class CheckpointInstant;

struct CheckpointNumber {
    int checkPointNumber = -1;  ///< -1 is none.

    /// The name, with the number after it if there is one.
    std::string Numbered(const std::string& name) const;
};

/// Where the ball comes back after a contact checkpoint.
class ControllerCheckPointSpawn final : public Marker<FixedSizeController> {};

/// An unseen box that saves the ball's progress.
class ControllerCheckPoint final : public StretchedController, public CheckpointNumber {
public:
    Ref<SceneObject> triggerBox;  ///< With a unit trigger and a `CheckPointOnContact`.
    Template controllerSpawnTemplate;
    Ref<SceneObject> spawnPoint;  ///< The marker. It is made with the handle, on the floor of the box.

    void CopyFromRemoteControl(RemoteControl& rc) override;

private:
    void EquipHandle(RemoteControl& handle) override;
    void Setup() override;
    void PrepareForGame() override;
    void SetNames() override;
};

class PresetsCheckPoint final : public PresetsOf<ControllerCheckPoint> {};

class ControllerCheckpointInstant final : public FixedSizeController, public CheckpointNumber {
public:
    Ref<CheckpointInstant> checkpointTrigger;
    Ref<SceneObject> checkpointParticles, checkpointBoby, checkpointDummyBall;

    ControllerCheckpointInstant() : FixedSizeController({2, 0.15f, 2}) {}

private:
    void Setup() override { SetNames(); }
    void SetNames() override;
    void SetUpRuntime() override;
};

}  // namespace orb
