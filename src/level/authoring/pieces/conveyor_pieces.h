#pragma once

#include "level/authoring/pieces/slope_controller.h"
#include "level/authoring/slope_presets.h"

namespace orb {

struct ConveyorSettings {
    float speed = 1;          ///< Along the piece's z axis.
    bool haveEndBump = true;  ///< A lip at the end that the belt runs to.
};

class ControllerConveyor final : public SlabController, public ConveyorSettings {
public:
    Ref<SceneObject> conveyor;   ///< The belt: a block with a body.
    Ref<SceneObject> marginEnd;  ///< The lip: a block too.

    ControllerConveyor() { Resize({3, floorHeight, 10}); }

private:
    void EquipHandle(RemoteControl& handle) override;
    void Resize(const Vector3& size) override;
    void Setup() override;
    void SetupUVs() override;
    void SetNames() override;
    void SetUpRuntime() override;
};

class PresetsConveyor final : public PresetsOf<ControllerConveyor, ConveyorSettings> {
public:
    void SetValues() override;
};

/// A slope whose middle is a belt.
class ControllerConveyorSlope final : public SlabSlopeController, public ConveyorSettings {
public:
    Ref<SceneObject> marginEnd;

private:
    void EquipHandle(RemoteControl& handle) override;
    void Setup() override;
    void SetupUVs() override { MapParts(Sign(speed)); }
    void SetNames() override { NameParts("ConveyorSlope", "FloorSlopePrism"); }
    void SetUpRuntime() override;
};

class PresetsConveyorSlope final
    : public SlopePresets<ControllerConveyorSlope, FirstAngle::FromHandle, ConveyorSettings> {};

}  // namespace orb
