/*
 * Shapes a flat and a sloping conveyor, each with a belt and a bump at the end it runs to. The
 * sign of the speed sets the direction for both bump and texture. The belt must be laid first,
 * because the bump takes its pose from it.
 */
#include "level/authoring/pieces/conveyor_pieces.h"

#include "level/authoring/texture_mapping.h"
#include "level/platforms/conveyor.h"

namespace orb {
namespace {

constexpr float kTopSpeed = 25;
constexpr float kBumpDepthPerSpeed = 0.017f;
constexpr float kBumpLift = 0.005f;

void LayEndBump(SceneObject& bump, const SceneObject& belt, float beltLength, float width,
                const ConveyorSettings& settings) {
    const float depth = std::abs(settings.speed) * kBumpDepthPerSpeed;
    // At speed 10 the bump is 0.17 deep, so on a belt of 10 its middle is at 4.915 and its far
    // edge at 5, level with the belt's end. At -10 it lies at the other end.
    const Vector3 onBelt(0, kBumpLift, Sign(settings.speed) * (beltLength - depth) / 2);
    bump.SetActive(settings.haveEndBump).SetLocalScale({width, 4 * ControllerGeneric::floorHeight, depth});
    // The offset is turned with the belt, so on a slope the lift is square to the surface.
    bump.SetLocalPosition(belt.LocalPosition() + belt.LocalRotation() * onBelt).SetLocalRotation(belt.LocalRotation());
}

}  // namespace

void ControllerConveyor::EquipHandle(RemoteControl& handle) {
    handle.Object().Add<PresetsConveyor>();
}

// Keeps the belt at least 0.5 wide and 2 long, and ignores y.
void ControllerConveyor::Resize(const Vector3& size) {
    width = std::max(size.x, 0.5f);
    length = std::max(size.z, 2.0f);
}

void ControllerConveyor::Setup() {
    LayBlock(*conveyor);
    LayEndBump(*marginEnd, *conveyor, length, width, *this);
}

void ControllerConveyor::SetupUVs() {
    MapFlatBox(*conveyor, Sign(speed));
}

void ControllerConveyor::SetNames() {
    conveyor->name = "Conveyor";
    marginEnd->name = "Conveyor End Bump";
}

void ControllerConveyor::SetUpRuntime() {
    conveyor->Add<Conveyor>().speed = speed;
}

void PresetsConveyor::SetValues() {
    // Clamped before the base call, so a speed of 40 is passed on as 25.
    speed = std::clamp(speed, -kTopSpeed, kTopSpeed);
    PresetsOf::SetValues();
}

void ControllerConveyorSlope::EquipHandle(RemoteControl& handle) {
    handle.Object().Add<PresetsConveyorSlope>();
}

void ControllerConveyorSlope::Setup() {
    SetNames();
    // Runs before the bump is laid, because the belt's length is read from the scale of `cub`.
    SlabSlopeController::Setup();
    LayEndBump(*marginEnd, *cub, cub->LocalScale().z * unit, width, *this);
}

void ControllerConveyorSlope::SetUpRuntime() {
    cub->Add<Conveyor>().speed = speed;
}

}  // namespace orb
