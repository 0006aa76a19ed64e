#pragma once

#include "engine/assets/mesh.h"
#include "level/authoring/pieces/box_pieces.h"

/// The meshes of the arena's pieces, at the sizes that their controllers expect.
namespace orb::arena {

/// The coloured edge on a slab's top, as a share of the slab's size on each side.
struct Trim {
    float left = 0, right = 0, back = 0, front = 0;

    /// Down both sides of a slab of that width.
    static Trim Along(float width);
    /// The share that gives the usual edge on a slab of that size.
    static float Share(float size);
};

inline constexpr Vector3 kBlockSize{1, 0.25f, 1};
inline constexpr Vector3 kSlopeSlabSize{0.25f, 0.25f, 0.25f};

/// For a floor that is merged. Its submeshes are the underside, the top, the two ends, and the two sides with the trim.
MeshPtr FloorMesh(const Vector3& size, const Trim& trim);
/// For one that moves: the top is the second submesh, and all the rest the first.
MeshPtr MoverMesh(const Vector3& size, const Trim& trim);
/// A slope's wedge: its square end, its outer face, and its two sides with the trim.
MeshPtr PrismMesh(float trimShare);

/// Fills the unit cube and rises along z: its sides, and its surface.
MeshPtr RampMesh(JumpRampType type);
/// How steeply a ramp ends, against a flat one of its size.
float RampExitSteepness(JumpRampType type);

MeshPtr PipeMesh();
MeshPtr PipeWedgeMesh();

}  // namespace orb::arena
