#include "engine/assets/primitives.h"

#include <cmath>

#include "engine/assets/mesh_builder.h"

namespace orb {

const MeshPtr& Primitives::Cube() {
    static const MeshPtr mesh = MeshBuilder().AddBox(kOne).Build();
    return mesh;
}

const MeshPtr& Primitives::Sphere() {
    static const MeshPtr mesh = MeshBuilder().AddSphere(0.5f, 36).Build();
    return mesh;
}

/// A sphere of n sides and a radius of r pixels strays from its outline by up to r (1 - cos(pi / n)) pixels. Each
/// coarser one is used while that stays within a fifth of a pixel.
const std::vector<CoarserMesh>& Primitives::CoarserSpheres() {
    constexpr float kMostStray = 0.2f;
    static const std::vector<CoarserMesh> spheres = [] {
        std::vector<CoarserMesh> coarser;
        for (const int sides : {24, 18, 12}) {
            const float largestRadius = kMostStray / (1 - std::cos(kPi / static_cast<float>(sides)));
            coarser.push_back({MeshBuilder().AddSphere(0.5f, sides).Build(), largestRadius});
        }
        return coarser;
    }();
    return spheres;
}

const MeshPtr& Primitives::Cylinder() {
    static const MeshPtr mesh = MeshBuilder().AddCylinder(0.5f, 1).Build();
    return mesh;
}

const MeshPtr& Primitives::Quad() {
    static const MeshPtr mesh =
        MeshBuilder().AddQuad({-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}).Build();
    return mesh;
}

}  // namespace orb
