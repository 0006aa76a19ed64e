#pragma once

#include "engine/assets/mesh.h"

namespace orb {

/// Shared meshes, each one unit across and centred on the origin. `MeshBuilder` makes other sizes and shapes.
class Primitives {
public:
    static const MeshPtr& Cube();
    static const MeshPtr& Sphere();
    /// Stand-ins for the sphere at small sizes, for `MeshRenderer::coarser`.
    static const std::vector<CoarserMesh>& CoarserSpheres();
    /// Upright.
    static const MeshPtr& Cylinder();
    /// In the xy plane, facing a camera that looks along z.
    static const MeshPtr& Quad();
};

}  // namespace orb
