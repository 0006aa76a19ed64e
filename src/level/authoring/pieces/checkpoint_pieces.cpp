/*
 * Builds the contact and the instant checkpoint, shows their numbers in their names and passes the
 * numbers to the runtime triggers. The contact kind also has a spawn marker with its own handle.
 * That marker is made along with the checkpoint's handle, follows it when copied, and gives way to
 * a plain object under the trigger box at conversion.
 */
#include "level/authoring/pieces/checkpoint_pieces.h"

#include "play/course/check_point_on_contact.h"
#include "play/course/checkpoint_instant.h"

namespace orb {

std::string CheckpointNumber::Numbered(const std::string& name) const {
    // Number 3 turns "CP" into "CP  3", and -1 leaves "CP".
    return checkPointNumber == -1 ? name : name + "  " + std::to_string(checkPointNumber);
}

void ControllerCheckPoint::EquipHandle(RemoteControl& handle) {
    handle.Object().Add<PresetsCheckPoint>();
    // A piece that already has its marker keeps it when its handle is made again.
    if (spawnPoint) return;
    auto& marker = CreateMarker<ControllerCheckPointSpawn>(controllerSpawnTemplate, handle);
    marker.remoteControl->PlaceAgainst(handle, {BoxAlignment::Center, BoxAlignment::LeftIn, BoxAlignment::Center});
    spawnPoint = marker.Object();
}

void ControllerCheckPoint::CopyFromRemoteControl(RemoteControl& rc) {
    // Comes first because making the handle also makes the marker that is used below.
    StretchedController::CopyFromRemoteControl(rc);
    const SceneObject& original = *rc.controller->Require<ControllerCheckPoint>().spawnPoint;
    RemoteControl& marker = spawnPoint->Require<ControllerGeneric>().SetupRemoteControl();
    // The placement is cleared before the pose is copied, so the marker stands where the original
    // does and is no longer aligned to the box.
    static_cast<Placement&>(marker) = {};
    marker.Object().SetRotation(original.Rotation());
    marker.SetPosition(original.Position());
}

void ControllerCheckPoint::Setup() {
    StretchedController::Setup();
    SetNames();
    triggerBox->SetLocalPosition(kZero).SetLocalRotation({}).SetLocalScale(kOne);
}

void ControllerCheckPoint::PrepareForGame() {
    SetNames();
    // Walks the piece's tree, so it has to come before the parts are moved out of it.
    SetStatic(true);
    SetParenting();
    auto& checkpoint = triggerBox->Require<CheckPointOnContact>();
    checkpoint.checkPointNumber = checkPointNumber;
    // Added under the trigger box, which is in the level by now, so it outlasts the piece. The
    // marker's pose must be read before the marker is destroyed.
    checkpoint.spawnPointObject = triggerBox->AddChild("generated temporary spawn point");
    checkpoint.spawnPointObject->SetPosition(spawnPoint->Position()).SetRotation(spawnPoint->Rotation());
    spawnPoint->Destroy();
    Object().Destroy();
}

void ControllerCheckPoint::SetNames() {
    Object().name = Numbered("CP");
    triggerBox->name = Numbered("Checkpoint");
}

void ControllerCheckpointInstant::SetNames() {
    Object().name = Numbered("CP");
    checkpointTrigger->Object().name = Numbered("Checkpoint Trigger");
    checkpointParticles->name = Numbered("Checkpoint Particles");
    checkpointBoby->name = Numbered("Checkpoint Body");
    checkpointDummyBall->name = Numbered("Checkpoint Dummy Ball");
}

void ControllerCheckpointInstant::SetUpRuntime() {
    // The number is copied at conversion, so a later change to the piece would not reach the
    // trigger.
    checkpointTrigger->checkPointNumber = checkPointNumber;
}

}  // namespace orb
