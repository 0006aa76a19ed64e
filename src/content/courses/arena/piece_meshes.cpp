/*
 * Builds the meshes of slabs, slope wedges, ramps and pipes, split into submeshes whose order must
 * match the material lists that callers pass. Floors and movers share SlabMesh and differ only in
 * how they number the submeshes. RampMesh and RampExitSteepness share RampHeight, so the steepness
 * follows the surface that is drawn.
 */
#include "content/courses/arena/piece_meshes.h"

#include "engine/assets/mesh_builder.h"
#include "engine/assets/primitives.h"

namespace orb::arena {
namespace {

constexpr float kTrimWidth = 0.16f;
constexpr int kPipeFacets = 24;
constexpr int kRampFacets = 20;

// The order is that of the faces in the cube's index list, six indices each: kFront is 2, so
// AddFace takes indices 12 to 17.
enum Face { kBottom, kTop, kFront, kBack, kLeft, kRightSide };

/// One face of the box between two corners.
void AddFace(MeshBuilder& builder, Face face, const Vector3& min, const Vector3& max) {
    // A trim share of 0 makes a strip with no width, which is dropped here.
    if (min.x == max.x || min.z == max.z) return;
    const Mesh& cube = *Primitives::Cube();
    builder.At((min + max) / 2.0f, {}, max - min);
    builder.AddTriangles(cube.vertices, std::span(cube.submeshes[0]).subspan(6 * face, 6));
}

MeshPtr SlabMesh(const Vector3& size, const Trim& trim, int endSubmesh, int sideSubmesh) {
    const Vector3 max = size / 2.0f;
    const Vector3 min = -max;
    const Vector3 low = min + size * Vector3(trim.left, 0, trim.back);
    const Vector3 high = max - size * Vector3(trim.right, 0, trim.front);

    MeshBuilder builder;
    AddFace(builder.InSubmesh(0), kBottom, min, max);
    AddFace(builder.InSubmesh(1), kTop, low, high);
    for (const Face end : {kFront, kBack}) AddFace(builder.InSubmesh(endSubmesh), end, min, max);
    for (const Face side : {kLeft, kRightSide}) AddFace(builder.InSubmesh(sideSubmesh), side, min, max);
    // These strips land in the side submesh because the loop above left the builder there. The
    // first two run the slab's full length and the others fit between them, so no corner is
    // covered twice.
    AddFace(builder, kTop, min, {low.x, max.y, max.z});
    AddFace(builder, kTop, {high.x, min.y, min.z}, max);
    AddFace(builder, kTop, {low.x, min.y, min.z}, {high.x, max.y, low.z});
    AddFace(builder, kTop, {low.x, min.y, high.z}, {high.x, max.y, max.z});
    return builder.Build();
}

/// Both run from 0 to 1.
float RampHeight(JumpRampType type, float along) {
    // A 60 degree arc of a circle. sag(1) is 0.5, so dividing by it makes the ramp end at 1; half
    // way along, the height is about 0.2.
    const auto sag = [](float x) { return 1 - std::sqrt(1 - 0.75f * x * x); };
    switch (type) {
        case JumpRampType::Curved: return along * along;
        case JumpRampType::Circular: return sag(along) / sag(1);
        default: return along;
    }
}

}  // namespace

float Trim::Share(float size) {
    // A size of 4 gives 0.04, but a size of 1 would give 0.16 and is capped, so that two edges
    // never take more than 30% of a small slab.
    return std::min(kTrimWidth / size, 0.15f);
}

Trim Trim::Along(float width) {
    return {Share(width), Share(width)};
}

MeshPtr FloorMesh(const Vector3& size, const Trim& trim) {
    return SlabMesh(size, trim, 2, 3);
}

MeshPtr MoverMesh(const Vector3& size, const Trim& trim) {
    return SlabMesh(size, trim, 0, 0);
}

MeshPtr PrismMesh(float trimShare) {
    constexpr float kUnit = kSlopeSlabSize.x;
    constexpr float kSide = kUnit / 2;
    const float inner = kSide - kUnit * trimShare;
    MeshBuilder builder;
    const auto addStrip = [&](Face face, float from, float to) {
        AddFace(builder, face, {from, 0, -kUnit}, {to, kUnit, 0});
    };
    addStrip(kBottom, -kSide, kSide);
    builder.InSubmesh(1);
    addStrip(kFront, -inner, inner);
    builder.InSubmesh(2);
    addStrip(kFront, -kSide, -inner);
    addStrip(kFront, inner, kSide);
    // The ends join the trim in submesh 2. Their corners run in opposite orders so that each faces
    // outwards. The slanting face is not built.
    builder.At({kSide, 0, 0}).AddTriangle(kZero, {0, 0, -kUnit}, {0, kUnit, 0});
    builder.At({-kSide, 0, 0}).AddTriangle(kZero, {0, kUnit, 0}, {0, 0, -kUnit});
    return builder.Build();
}

MeshPtr RampMesh(JumpRampType type) {
    const int facets = type == JumpRampType::Flat ? 1 : kRampFacets;
    const Vector3 heel(0, 0, 1);
    MeshBuilder builder;
    AddFace(builder, kFront, kOne * -0.5f, kOne * 0.5f);
    builder.At(kOne * -0.5f);
    for (int i = 0; i < facets; ++i) {
        const float from = static_cast<float>(i) / facets;
        const float to = static_cast<float>(i + 1) / facets;
        const Vector3 low(0, RampHeight(type, from), from);
        const Vector3 high(0, RampHeight(type, to), to);
        // Each side is a fan of triangles from the heel, the foot of the tall end, with the order
        // of corners reversed on the far side.
        builder.InSubmesh(0).AddTriangle(low, heel, high).AddTriangle(low + kRight, high + kRight, heel + kRight);
        builder.InSubmesh(1).AddQuad(low, high, high + kRight, low + kRight, Rect::FromCorners({0, from}, {1, to}));
    }
    return builder.Build();
}

float RampExitSteepness(JumpRampType type) {
    // The slope of the last of 20 facets: 1 for a flat ramp, and (1 - 0.95²) * 20 = 1.95 for a
    // curved one.
    return (1 - RampHeight(type, 1 - 1.0f / kRampFacets)) * kRampFacets;
}

MeshPtr PipeMesh() {
    static const MeshPtr mesh = MeshBuilder().AddCylinder(0.5f, 1, kPipeFacets).Build();
    return mesh;
}

MeshPtr PipeWedgeMesh() {
    static const MeshPtr mesh = [] {
        Mesh wedge = *MeshBuilder().At({-0.5f, 0, 0.5f}, Euler(90, 0, 0)).AddCylinder(0.5f, 1, kPipeFacets).Build();
        // The pipe spans x from -1 to 0 and z from 0 to 1. Scaling z leaves full length at x = 0
        // and none at x = -1, which cuts the far end at 45 degrees.
        for (Vertex& vertex : wedge.vertices) vertex.position.z *= 1 + vertex.position.x;
        return std::make_shared<const Mesh>(std::move(wedge));
    }();
    return mesh;
}

}  // namespace orb::arena
