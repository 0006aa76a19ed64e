#pragma once

#include "engine/assets/mesh_builder.h"

namespace orb::maps {

/// A cut across the road.
struct Section {
    Matrix4 pose;  ///< On the middle of the road, looking along it.
    float left = 0;
    float right = 0;
    float dish = 0;   ///< How far the edges curl up.
    float along = 0;  ///< From the start of the map.

    float Middle() const { return (left + right) / 2; }
    float Width() const { return right - left; }
    /// The point `lift` above the surface at `x`.
    Vector3 At(float x, float lift = 0) const;
};

/// Sections about a unit apart.
using Stretch = std::vector<Section>;

inline constexpr float kRoadThickness = 0.55f;

/// The surface to roll on, with a texture of four units by four.
void AddRoadTop(MeshBuilder& mesh, const Stretch& stretch);
/// The sides, the underside and both ends.
void AddRoadHull(MeshBuilder& mesh, const Stretch& stretch);
/// A pipe through some points, with round ends.
void AddTube(MeshBuilder& mesh, std::span<const Vector3> points, float radius);

}  // namespace orb::maps
