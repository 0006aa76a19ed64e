#pragma once

#include "level/authoring/pieces/slope_controller.h"
#include "level/authoring/slope_presets.h"

/// Floors. One whose piece is tagged slippery is its slippery twin, in all its parts.
namespace orb {

class ControllerFloor final : public SlabController {
public:
    Ref<SceneObject> cub;
    /// A frame round the block, of quarter-unit cubes. It counts only with all four sides.
    Ref<SceneObject> cubMarginBack, cubMarginForward, cubMarginLeft, cubMarginRight;
    Ref<SceneObject> theCollider;  ///< An optional unit box that spans block and frame.
    float marginLateralWidth = 0.1f;
    float marginForwardWidth = 0.1f;

private:
    void Setup() override;
    void LayMargins();
    void SetupUVs() override;
    void PrepareForGame() override;
    void SetNames() override;
};

class ControllerFloorSlope final : public SlabSlopeController {
private:
    void EquipHandle(RemoteControl& handle) override;
    void Setup() override;
    void PrepareForGame() override;
    void SetNames() override;
};

class PresetsFloorSlope final : public SlopePresets<ControllerFloorSlope, FirstAngle::FromHandle> {};

}  // namespace orb
