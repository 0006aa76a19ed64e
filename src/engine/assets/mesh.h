#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace orb {

struct Vertex {
    Vector3 position;
    Vector3 normal = kUp;
    Vector2 uv;
    Color32 color{255, 255, 255, 255};
};

/// Triangles, to draw or to collide with. Seen from the front, a triangle's corners run clockwise.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::vector<uint32_t>> submeshes;  ///< One list of indices, three a triangle, for each material.

    Bounds ComputeBounds() const;
    int TriangleCount() const;
};

/// A mesh in use never changes, so whatever is made from it can be kept. To change one, copy it and set the copy.
using MeshPtr = std::shared_ptr<const Mesh>;

/// A mesh with fewer triangles that passes for another one while that looks no larger than `largestRadius` pixels.
struct CoarserMesh {
    MeshPtr mesh;
    float largestRadius;
};

}  // namespace orb
