#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace orb {

/// What both kinds of checkpoint share: a number, and a pose for the ball to come back to.
class Checkpoint : public Component {
public:
    Ref<SceneObject> spawnPointObject;  ///< Marks that pose.
    int checkPointNumber = -1;

    Vector3 spawnPosition;
    Quaternion spawnRotation;

protected:
    /// Takes the marker's pose, if the marker is still there, and arms the checkpoint.
    void Arm();
    void MoveSpawnPointHere() const;

    bool isActive = false;
};

}  // namespace orb
