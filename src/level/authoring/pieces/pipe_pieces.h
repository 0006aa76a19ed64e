#pragma once

#include "level/authoring/pieces/slope_controller.h"
#include "level/authoring/slope_presets.h"

/// Solid pipes, whose `width` is their diameter. A straight part is a unit cylinder along its y axis. A wedge is one
/// along z, round x = -0.5, cut from full length at x = 0 to nothing at x = -1. Their capsules are kept just long
/// enough to meet in a ball at every joint.
namespace orb {

class ControllerPipe final : public SlabController {
public:
    Ref<SceneObject> pipe;

private:
    Vector3 Size() const override { return {width, width, length}; }
    void PinManualScale(RemoteControl&) const override {}
    void Setup() override;
    void SetupUVs() override;
    void SetNames() override { pipe->name = "PipeMiddle"; }
};

/// What the two bent pipes share.
class BentPipeController : public SlopeController {
protected:
    static constexpr float kThinnest = 0.01f;

    /// `footTurns` are the Euler angles of the two lower wedges.
    void LayPipe(const Joints& joints, const std::array<Vector3, 2>& footTurns);
    void SetupUVs() override;
};

/// Climbs from level to level.
class ControllerPipeSlope final : public BentPipeController {
public:
    static SlopeShape ShapeFor(float width) { return {SlopeShape::Kind::Slab, width}; }

private:
    void EquipHandle(RemoteControl& handle) override;
    void Resize(const Vector3& size) override;
    void Setup() override;
    void SetNames() override { NameParts("PipeSlopeMiddle", "PipeSlopePrism"); }
};

/// An elbow, from upright to level.
class ControllerPipeCorner final : public BentPipeController {
public:
    static SlopeShape ShapeFor(float width) { return {SlopeShape::Kind::Corner, width}; }

private:
    void EquipHandle(RemoteControl& handle) override;
    void Resize(const Vector3& size) override;
    void Setup() override;
    void SetNames() override { NameParts("PipeCornerMiddle", "PipeCornerPrism"); }
};

class PresetsPipeSlope final : public SlopePresets<ControllerPipeSlope, FirstAngle::FromController> {};
class PresetsPipeCorner final : public SlopePresets<ControllerPipeCorner, FirstAngle::FromController> {};

}  // namespace orb
