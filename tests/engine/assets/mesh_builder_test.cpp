/*
 * Checks built meshes by measuring them: enclosed volume and vertex normals show whether solids
 * are closed and face outwards, while a small sweep and two combined meshes are checked by their
 * vertices, texture coordinates and submeshes.
 */
#include "engine/assets/mesh_builder.h"

#include "engine/assets/primitives.h"
#include "support/matchers.h"

namespace orb {
namespace {

/// Positive for a closed mesh whose fronts face outwards. Fails the test where a normal points to a back.
float Volume(const Mesh& mesh) {
    // Each triangle spans a signed tetrahedron with the origin. In a closed mesh the parts outside
    // the solid cancel, so the sum holds even for the sphere moved to x = 5.
    float volume = 0;
    for (const std::vector<uint32_t>& indices : mesh.submeshes) {
        for (size_t i = 0; i < indices.size(); i += 3) {
            const Vertex &a = mesh.vertices[indices[i]], &b = mesh.vertices[indices[i + 1]];
            const Vector3 front = cross(b.position - a.position, mesh.vertices[indices[i + 2]].position - a.position);
            EXPECT_GT(dot(front / length(front), a.normal), 0.9f);
            volume += dot(a.position, front) / 6;
        }
    }
    return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsEvenWhenMirrored) {
    // The capsule of radius 1 and length 4 has a tube of length 2: 2 pi + 4/3 pi = 10/3 pi. The
    // mirrored sphere is 4/3 pi scaled by 1 * 2 * 3 = 8 pi, and would measure negative if
    // mirroring left its triangles wound the wrong way.
    const std::pair<MeshPtr, float> solids[] = {
        {Primitives::Cube(), 1},
        {Primitives::Sphere(), kPi / 6},
        {Primitives::Cylinder(), kPi / 4},
        {MeshBuilder().AddCone(1, 3, 48).Build(), kPi},
        {MeshBuilder().AddCapsule(1, 4, 48).Build(), kPi * 10 / 3},
        {MeshBuilder().AddTorus(2, 0.5f, 48, 32).Build(), kPi * kPi},
        {MeshBuilder().At({5, 0, 0}, Euler(10, 20, 30), {-1, 2, 3}).AddSphere(1, 48).Build(), kPi * 8},
    };
    for (const auto& [mesh, volume] : solids) EXPECT_NEAR(Volume(*mesh), volume, volume * 0.02f);
}

TEST(MeshBuilder, ASweepKeepsSharpBendsSharpAndMeasuresItsTexture) {
    const Matrix4 path[] = {Compose(kZero), Compose({0, 0, 10})};
    const MeshPtr mesh = MeshBuilder().AddSweep({{-2, 0}, {2, 0}, {2, -1}}, path, {1, 0.5f}).Build();
    // The sharp bend needs one vertex for each of its two normals, so three profile points become
    // four, at two places on the path.
    ASSERT_EQ(mesh->vertices.size(), 8u);
    for (const Vertex& vertex : mesh->vertices) {
        EXPECT_TRUE(vertex.normal == kUp || vertex.normal == kRight);
        EXPECT_EQ(vertex.uv, Vector2(vertex.position.x + 2 - vertex.position.y, vertex.position.z / 2));
    }
}

TEST(MeshBuilder, CombiningTakesOnlyTheNamedSubmeshesAndKeepsSlotsInStep) {
    const MeshPtr two = MeshBuilder().AddSphere(9).InSubmesh(1).AddBox(kOne).Build();
    const MeshPart parts[] = {{two, 1, Compose({-2, 0, 0})}, {nullptr}, {two, 7}, {two, 1, Compose({4, 0, 0})}};

    const MeshPtr merged = CombineMeshes(parts, true);
    EXPECT_EQ(merged->submeshes.size(), 1u);
    // Only the two boxes count, with 24 vertices each. The part without a mesh, the submesh 7 that
    // does not exist and the sphere in submesh 0 add nothing.
    EXPECT_EQ(merged->vertices.size(), 48u);
    EXPECT_TRUE(IsNear(merged->ComputeBounds().size, {7, 1, 1}));

    const MeshPtr apart = CombineMeshes(parts, false);
    ASSERT_EQ(apart->submeshes.size(), 4u);
    // Unmerged, a part that yields nothing still takes up its slot, so slot 3 belongs to the
    // fourth part.
    EXPECT_TRUE(apart->submeshes[1].empty());
    EXPECT_EQ(apart->submeshes[3].size(), 36u);
}

}  // namespace
}  // namespace orb
