#pragma once

#include <span>

#include "engine/assets/mesh.h"

namespace orb {

/// An outline in the xy plane. Its outside is on the left of its direction, so it runs clockwise round a solid:
/// from left to right along the top. It is smooth across bends of less than 40 degrees and sharp at the others.
using Profile = std::vector<Vector2>;

/// Puts a mesh together from shapes: `MeshBuilder().At(pose).Colored(kGold).AddSphere(0.5f).Build()`.
class MeshBuilder {
public:
    // These hold for whatever is added next.

    MeshBuilder& At(const Matrix4& pose);
    MeshBuilder& At(const Vector3& position, const Quaternion& rotation = {}, const Vector3& scale = kOne);
    MeshBuilder& Colored(const Color& color);
    MeshBuilder& InSubmesh(int submesh);

    // Flat faces, with their corners clockwise.

    MeshBuilder& AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c);
    /// `a` is the bottom-left corner of `uv`.
    MeshBuilder& AddQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                         const Rect& uv = {{0, 0}, {1, 1}});

    // Solids round the origin, with y as their axis.

    /// Four vertices a face, each face with the whole texture: bottom, top, front (+z), back, left, right.
    MeshBuilder& AddBox(const Vector3& size);
    MeshBuilder& AddSphere(float radius, int segments = 24);
    MeshBuilder& AddCylinder(float radius, float height, int segments = 24);
    MeshBuilder& AddCone(float radius, float height, int segments = 24);
    /// `height` includes the round ends.
    MeshBuilder& AddCapsule(float radius, float height, int segments = 24);
    MeshBuilder& AddTorus(float radius, float tubeRadius, int segments = 24, int tubeSegments = 10);
    /// Turns a profile of (radius, y), given from the top down. u runs once round it and v from its foot to its top.
    MeshBuilder& AddLathe(const Profile& profile, int segments = 24);

    /// Draws a profile through poses that each look along z at the next; the ends stay open. u is the length along
    /// the profile and v the length along the path, both times `uvScale`, plus `uvOffset`.
    MeshBuilder& AddSweep(const Profile& profile, std::span<const Matrix4> path, Vector2 uvScale = {1, 1},
                          Vector2 uvOffset = {0, 0});

    /// Takes only the vertices that `indices` use.
    MeshBuilder& AddTriangles(std::span<const Vertex> vertices, std::span<const uint32_t> indices);

    bool IsEmpty() const { return mesh_.vertices.empty(); }
    /// Hands over the mesh and starts afresh.
    MeshPtr Build();

private:
    Mesh mesh_;
    Matrix4 pose_;
    Color color_ = kWhite;
    size_t submesh_ = 0;
};

/// Points on a circle, for profiles. Angles are clockwise from the top; both ends are included.
Profile Arc(Vector2 centre, float radius, float fromAngle, float toAngle, int segments);

/// One submesh of a mesh, in a pose.
struct MeshPart {
    MeshPtr mesh;  ///< A part without one, or without that submesh, adds nothing.
    int submesh = 0;
    Matrix4 pose;
};

/// The parts as one mesh: all in one submesh, or each in its own.
MeshPtr CombineMeshes(std::span<const MeshPart> parts, bool mergeSubmeshes);

}  // namespace orb
