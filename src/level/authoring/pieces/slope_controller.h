#pragma once

#include <array>

#include "level/authoring/controller_generic.h"
#include "level/authoring/slope_shape.h"

namespace orb {

/// A piece that climbs along z through the box of its handle: a straight middle between two pairs of wedges. Its height
/// includes its thickness, and its origin is the middle of the box.
class SlopeController : public BoxController {
public:
    Ref<SceneObject> cub;                     ///< The middle.
    std::array<Ref<SceneObject>, 4> prismas;  ///< The wedges, from the foot to the top.
    float unghiRampa = 0;                     ///< The angle that its presets hold it at.

protected:
    /// Where the middle and the wedges go. A wedge's origin is the outer edge of its square end.
    struct Joints {
        float angle, middle;
        float footMitre, topMitre;
        Vector3 center;
        std::array<Vector3, 4> origins;
    };

    SlopeController() : BoxController({1, 6, 10}) {}

    Joints JointsOf(const SlopeShape& shape) const;
    /// The wedges get their number between `prism` and `suffix`.
    void NameParts(const std::string& middle, const std::string& prism, const std::string& suffix = "");
    void PinManualScale(RemoteControl& handle) const override { handle.Object().SetLocalScale(Size()); }
};

/// A slope as thick as a floor, which meets the floors at its ends without a step. Its meshes are `unit` across; a
/// wedge's right angle is at its origin, and its legs run along y and -z.
class SlabSlopeController : public SlopeController {
public:
    static constexpr float unit = 0.25f;

    static SlopeShape ShapeFor(float /*width*/) { return {SlopeShape::Kind::Slab, floorHeight}; }

protected:
    void Resize(const Vector3& size) override;
    void Setup() override;
    void SetupUVs() override { MapParts(1); }
    /// -1 runs the middle's texture backwards.
    void MapParts(float direction);
};

}  // namespace orb
