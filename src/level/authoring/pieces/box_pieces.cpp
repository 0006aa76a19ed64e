/*
 * Gives each box-shaped piece its presets, its layout and texture mapping, and the components it
 * takes into the level. ControllerGeneric calls these hooks from its edit frame and its
 * conversion, except that the camera view replaces the conversion as a whole.
 */
#include "level/authoring/pieces/box_pieces.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "level/authoring/slope_presets.h"
#include "level/authoring/texture_mapping.h"
#include "level/platforms/push_object.h"

namespace orb {
namespace {

bool isAxisAligned(const Vector3& v) {
    // Counts the components that are not exactly zero: (0, 1, 0) passes and (0, 0.6, 0.8) does
    // not.
    return (v.x != 0) + (v.y != 0) + (v.z != 0) <= 1;
}

}  // namespace

void ControllerWall::SetupUVs() {
    MapBox(*cube, 2.5f);
}

void ControllerDecoration::Setup() {
    SetNames();
    // The mesh is a quarter high, so a height of 2 needs a scale of 8, and a middle at -1 keeps
    // the top on the origin.
    cub->SetLocalPosition({0, -height / 2, 0}).SetLocalScale({width, 4 * height, length});
}

void ControllerDecoration::SetupUVs() {
    MapBox(*cub, kFloorRepeats);
}

void ControllerRamp::EquipHandle(RemoteControl& handle) {
    handle.Object().Add<PresetsRamp>();
}

void ControllerRamp::Setup() {
    StretchedController::Setup();
    SetNames();
}

void ControllerRamp::SetupUVs() {
    MapTexture(*ramp, [](const Vertex& vertex, const Vector3& place) {
        // Slanted faces take u from their place, one repeat for every 3 units of x, while straight
        // faces keep the mesh's own mapping.
        return isAxisAligned(vertex.normal) ? vertex.uv : Vector2(0.5f + place.x / 3, vertex.uv.y);
    });
}

void ControllerRamp::SetNames() {
    ramp->name = "Ramp";
    switch (rampType) {
        case JumpRampType::Flat: ramp->name += "Flat"; break;
        case JumpRampType::Curved: ramp->name += "Curved"; break;
        case JumpRampType::Circular: ramp->name += "Circular"; break;
    }
}

void ControllerPushBox::EquipHandle(RemoteControl& handle) {
    handle.Object().Add<PresetsPushBox>();
}

void ControllerPushBox::SetupUVs() {
    if (objectType == PushObjectType::box) MapBox(*box, 1, Size() / 2.0f);
}

void ControllerPushBox::SetUpRuntime() {
    auto& body = box->Require<RigidBody>();
    // A box of 2 by 2 by 1 at density 3 gets a mass of 12.
    body.mass = density * width * height * length;
    body.maxAngularVelocity = 20;
    box->Add<PushObject>().fallDistance = 400;
}

void ControllerCameraView::EquipHandle(RemoteControl& handle) {
    handle.Object().Add<PresetsCameraView>();
}

void ControllerCameraView::PrepareForGame() {
    cube->name = "CameraViewSwitch";
    // Moved out first, since whatever is still under the piece goes with it.
    MoveToLevel(*cube);
    cube->GetOrAdd<CameraViewTrigger>().cameraViewType = viewType;
    // The cube is seen only while editing; its trigger stays.
    if (auto* renderer = cube->Get<MeshRenderer>()) renderer->DestroyNow();
    Object().Destroy();
}

}  // namespace orb
