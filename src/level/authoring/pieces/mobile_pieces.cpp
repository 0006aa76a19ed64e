/*
 * Lays out, copies and starts the paths of platforms that shuttle between two marker pieces.
 * Equipping a handle makes the markers that are not set yet and lays out the path round it.
 * Copying a piece copies its path too, and SetInMotion turns the markers' positions into offsets
 * on the moving body before it removes them.
 */
#include "level/authoring/pieces/mobile_pieces.h"

#include "engine/physics/rigid_body.h"
#include "level/authoring/texture_mapping.h"
#include "level/platforms/ferry_bar.h"
#include "level/platforms/platform_mobile.h"

namespace orb {

void ControllerPlatformMobileTarget::Setup() {
    if (cube) LayBlock(*cube);
}

void MobilePath::LayOutPath(RemoteControl& handle) {
    const Vector3 size = handle.Object().LocalScale();
    StartHandle().Object().SetLocalScale(size);
    FinishHandle().Object().SetLocalScale(size);
    StartHandle().SetPosition(handle.Object().Position() - kForward * size.z);

    Placement ahead{BoxAlignment::Center, BoxAlignment::RightIn, BoxAlignment::RightOut};
    handle.PlaceAgainst(StartHandle(), ahead);
    // The finish is also placed against the start, so the offset leaves room for the piece between
    // them. With a length of 4 and the piece at z = 0, the markers stand at -4 and 4.
    ahead.alignZOffset = size.z;
    FinishHandle().PlaceAgainst(StartHandle(), ahead);
}

void MobilePath::CopyPath(RemoteControl& handle, const RemoteControl& source) {
    // Throws std::bad_cast if the source's controller has no path.
    const auto& path = dynamic_cast<const MobilePath&>(source.controller->Require<ControllerGeneric>());
    const std::pair<RemoteControl*, const RemoteControl*> twins[] = {
        {&StartHandle(), &path.StartHandle()}, {&handle, &source}, {&FinishHandle(), &path.FinishHandle()}};
    for (const auto& [copy, original] : twins) copy->SetPosition(original->Object().Position());
    for (const auto& [copy, original] : twins) {
        RemoteControl* parent = original->PlacementParent();
        // The copy has to hang on its own start handle, not on the source's. Any other parent is
        // shared by both pieces.
        copy->SetPlacementParent(parent == &path.StartHandle() ? &StartHandle() : parent);
        static_cast<Placement&>(*copy) = *original;
    }
}

PlatformMobile& MobilePath::SetInMotion(SceneObject& body, const SceneObject& piece) {
    auto& platform = body.Add<PlatformMobile>();
    platform.startPositionOffset = start->Position() - piece.Position();
    platform.finishPositionOffset = finish->Position() - piece.Position();
    platform.delay = startDelay;
    platform.speed = speed;
    platform.pause = pause;
    for (const auto& rider : riders) {
        platform.dependencies.emplace_back(rider->Require<RigidBody>());
        platform.dependenciesOffsets.push_back(rider->Position() - body.Position());
    }
    // Each bar gets the way from its own end to the other. With offsets of -4 and 4 along z, a bar
    // at the start gets 8 and one at the finish -8.
    const Vector3 travel = platform.finishPositionOffset - platform.startPositionOffset;
    for (const Gate& gate : gates) {
        gate.bar->ferry = &platform;
        gate.bar->away = gate.atStart ? travel : -travel;
    }
    start->Destroy();
    finish->Destroy();
    return platform;
}

void ControllerPlatformMobile::EquipHandle(RemoteControl& handle) {
    handle.Object().Add<PresetsPlatformMobile>();
    CreateMarkers<ControllerPlatformMobileTarget>(handle);
}

void ControllerPlatformMobile::CopyFromRemoteControl(RemoteControl& rc) {
    SlabController::CopyFromRemoteControl(rc);
    CopyPath(*remoteControl, rc);
}

void ControllerPlatformMobile::SetupUVs() {
    MapFlatBox(*cube);
}

void ControllerPlatformMobileSlope::EquipHandle(RemoteControl& handle) {
    handle.Object().Add<PresetsPlatformMobileSlope>();
    CreateMarkers<ControllerPlatformMobileSlopeTarget>(handle);
}

void ControllerPlatformMobileSlope::CopyFromRemoteControl(RemoteControl& rc) {
    SlabSlopeController::CopyFromRemoteControl(rc);
    CopyPath(*remoteControl, rc);
}

void ControllerPlatformMobileSlope::SetUpRuntime() {
    PlatformMobile& platform = SetInMotion(*cub, Object());
    // Each prism has a kinematic body of its own, so it has to be listed here to go along with the
    // block.
    for (const auto& prism : prismas) {
        platform.dependencies.emplace_back(prism->Require<RigidBody>());
        platform.dependenciesOffsets.push_back(prism->Position() - cub->Position());
    }
}

}  // namespace orb
