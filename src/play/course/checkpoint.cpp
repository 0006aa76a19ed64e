/*
 * Copies the marker's pose and later hands that copy to SpawnPoint, so Arm must run before
 * MoveSpawnPointHere, and the marker may go in between.
 */
#include "play/course/checkpoint.h"

#include "play/course/spawn_point.h"

namespace orb {

void Checkpoint::Arm() {
    isActive = true;
    if (!spawnPointObject) return;
    spawnPosition = spawnPointObject->Position();
    spawnRotation = spawnPointObject->Rotation();
}

void Checkpoint::MoveSpawnPointHere() const {
    SpawnPoint::SetPosition(spawnPosition, false);
    SpawnPoint::SetRotation(spawnRotation);
}

}  // namespace orb
