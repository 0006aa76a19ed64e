#include "engine/assets/primitives.h"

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
