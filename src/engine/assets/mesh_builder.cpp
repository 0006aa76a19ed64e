/*
 * Builds meshes out of simple shapes, swept outlines and parts of other meshes. Round shapes are
 * outlines that AddLathe turns about the y axis, while AddSweep carries an outline along a path;
 * both make rows of vertices and stitch each row to the next. Everything ends in AddTriangles, the
 * one place where the current pose, colour and submesh are applied. Those three stay in force for
 * the shapes that follow until they are set again or Build empties the builder.
 */
#include "engine/assets/mesh_builder.h"

#include <array>
#include <utility>

namespace orb {
namespace {

// Outline pieces that meet at 30 degrees (cosine 0.866) share a smooth normal, while at 45 degrees
// (0.707) the edge stays sharp.
constexpr float kSmoothBendCosine = 0.766f;
constexpr uint32_t kUnused = ~0u;

/// Moves normals as a pose moves surfaces, under uneven scale and mirroring too.
class NormalMatrix {
public:
    explicit NormalMatrix(const Matrix4& pose) {
        const Vector3 x(pose[0]), y(pose[1]), z(pose[2]);
        // A negative determinant means that the pose turns left into right.
        mirrors_ = dot(cross(x, y), z) < 0;
        // Cross products of the axes give the inverse transpose times the determinant, without a
        // division that a flattened axis would break. Under a scale of (2, 1, 1) the normal (1, 1,
        // 0) becomes (1, 2, 0) before it is normalised. The sign undoes the flip that a negative
        // determinant brings.
        cofactors_ = glm::mat3(cross(y, z), cross(z, x), cross(x, y)) * (mirrors_ ? -1.0f : 1.0f);
    }

    bool Mirrors() const { return mirrors_; }
    Vector3 Apply(const Vector3& normal) const {
        const Vector3 moved = cofactors_ * normal;
        // A pose that squashes the normal to nothing leaves no direction to normalise, so the old
        // one is kept.
        return LengthSquared(moved) > 0 ? moved / length(moved) : normal;
    }

private:
    glm::mat3 cofactors_;
    bool mirrors_;
};

/// A profile's vertices, with u as the length along it. A sharp bend gets one for each side.
std::vector<Vertex> ProfileVertices(Profile profile) {
    // Two equal points in a row would give a piece of no length, and the normal below is divided
    // by that length.
    profile.erase(std::unique(profile.begin(), profile.end()), profile.end());
    std::vector<Vertex> row;
    const auto join = [](Vertex& a, Vertex& b) {
        const bool smooth = dot(a.normal, b.normal) > kSmoothBendCosine;
        if (smooth) a.normal = b.normal = Normalized(a.normal + b.normal);
        return smooth;
    };
    for (size_t i = 1; i < profile.size(); ++i) {
        const Vector2 way = profile[i] - profile[i - 1];
        // The normal is on the left of the way along the outline: going right it points up, going
        // down it points right. Outlines of solids therefore run from the top, outwards and down.
        const Vector3 normal = Vector3(-way.y, way.x, 0) / length(way);
        Vertex start{Vector3(profile[i - 1], 0), normal, row.empty() ? Vector2() : row.back().uv};
        // At a smooth bend the last vertex has just taken the shared normal and serves both
        // pieces. At a sharp one a second vertex goes in at the same place, with the same u and
        // its own normal.
        if (row.empty() || !join(row.back(), start)) row.push_back(start);
        row.push_back({Vector3(profile[i], 0), normal, start.uv + Vector2(length(way), 0)});
    }
    // A closed outline keeps both end vertices, since their u differs, but a smooth seam gets one
    // normal.
    if (!row.empty() && NearlyEqual(row.front().position, row.back().position)) join(row.front(), row.back());
    return row;
}

/// Joins each row of vertices to the next, leaving out triangles that have no area.
std::vector<uint32_t> StitchRows(std::span<const Vertex> vertices, uint32_t rowLength) {
    std::vector<uint32_t> indices;
    const auto add = [&](uint32_t a, uint32_t b, uint32_t c) {
        const auto same = [&](uint32_t i, uint32_t j) {
            return NearlyEqual(vertices[i].position, vertices[j].position);
        };
        // Such triangles arise where a row touches the axis and between the two vertices of a
        // sharp bend.
        if (!same(a, b) && !same(b, c) && !same(c, a)) indices.insert(indices.end(), {a, b, c});
    };
    for (uint32_t i = 0; i + rowLength < vertices.size(); ++i) {
        // The last vertex of a row has no neighbour to its right; the next index already belongs
        // to the following row. In rows of 3, indices 2, 5 and so on are skipped.
        if ((i + 1) % rowLength == 0) continue;
        add(i, i + rowLength, i + rowLength + 1);
        add(i, i + rowLength + 1, i + 1);
    }
    return indices;
}

Profile Joined(Profile first, const Profile& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace

MeshBuilder& MeshBuilder::At(const Matrix4& pose) {
    // Replaces the pose before it; poses do not add up.
    pose_ = pose;
    return *this;
}

MeshBuilder& MeshBuilder::At(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    return At(Compose(position, rotation, scale));
}

MeshBuilder& MeshBuilder::Colored(const Color& color) {
    color_ = color;
    return *this;
}

MeshBuilder& MeshBuilder::InSubmesh(int submesh) {
    submesh_ = submesh;
    return *this;
}

MeshBuilder& MeshBuilder::AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c) {
    // With both edges at length 1, the size of the product depends on the angle between them and
    // not on how small the triangle is.
    const Vector3 normal = Normalized(cross(Normalized(b - a), Normalized(c - a)));
    const Vertex corners[] = {{a, normal, {0, 0}}, {b, normal, {0, 1}}, {c, normal, {1, 1}}};
    return AddTriangles(corners, std::array{0u, 1u, 2u});
}

MeshBuilder& MeshBuilder::AddQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                                  const Rect& uv) {
    // The diagonals take all four corners into account, which gives a sensible normal even when
    // they do not lie quite in one plane.
    const Vector3 normal = Normalized(cross(Normalized(c - a), Normalized(d - b)));
    const Vertex corners[] = {{a, normal, uv.min},
                              {b, normal, {uv.min.x, uv.Max().y}},
                              {c, normal, uv.Max()},
                              {d, normal, {uv.Max().x, uv.min.y}}};
    return AddTriangles(corners, std::array{0u, 1u, 2u, 0u, 2u, 3u});
}

MeshBuilder& MeshBuilder::AddBox(const Vector3& size) {
    constexpr std::pair<Vector3, Vector3> kOutAndUp[] = {{kDown, kForward}, {kUp, kForward},   {kForward, kUp},
                                                         {{0, 0, -1}, kUp}, {{-1, 0, 0}, kUp}, {kRight, kUp}};
    for (const auto& face : kOutAndUp) {
        const auto corner = [&](float x, float y) {
            // Out, sideways and up each contribute 1 or -1 on their own axis, and half the size
            // scales that: a box of (2, 4, 6) has its corners at 1, 2 and 3 either side of the
            // centre.
            return (face.first + cross(face.first, face.second) * x + face.second * y) * size * 0.5f;
        };
        AddQuad(corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1));
    }
    return *this;
}

MeshBuilder& MeshBuilder::AddSphere(float radius, int segments) {
    // Half a circle from the top pole to the bottom one: 16 segments around give 8 from pole to
    // pole.
    return AddLathe(Arc({0, 0}, radius, 0, 180, std::max(segments / 2, 2)), segments);
}

MeshBuilder& MeshBuilder::AddCylinder(float radius, float height, int segments) {
    // The right angles at both rims are sharp bends, so the caps stay flat and the wall gets
    // normals of its own.
    return AddLathe({{0, height / 2}, {radius, height / 2}, {radius, -height / 2}, {0, -height / 2}}, segments);
}

MeshBuilder& MeshBuilder::AddCone(float radius, float height, int segments) {
    return AddLathe({{0, height / 2}, {radius, -height / 2}, {0, -height / 2}}, segments);
}

MeshBuilder& MeshBuilder::AddCapsule(float radius, float height, int segments) {
    // The centre of the upper dome. Radius 1 and height 4 put it at 1 and the lower one at -1,
    // with the wall between them. A height below twice the radius gives a sphere, not a shorter
    // capsule.
    const Vector2 top(0, std::max(height / 2 - radius, 0.0f));
    const int capSegments = std::max(segments / 4, 3);
    return AddLathe(Joined(Arc(top, radius, 0, 90, capSegments), Arc(-top, radius, 90, 180, capSegments)), segments);
}

MeshBuilder& MeshBuilder::AddTorus(float radius, float tubeRadius, int segments, int tubeSegments) {
    return AddLathe(Arc({radius, 0}, tubeRadius, 0, 360, tubeSegments), segments);
}

MeshBuilder& MeshBuilder::AddLathe(const Profile& profile, int segments) {
    const std::vector<Vertex> row = ProfileVertices(profile);
    std::vector<Vertex> vertices;
    // One row more than there are segments: the last lies on the first but has u = 1, so a texture
    // does not run backwards across the final segment. `segments` must be at least 1.
    for (int i = 0; i <= segments; ++i) {
        const float around = static_cast<float>(i) / segments;
        // The remainder brings the last row back to an angle of exactly 0, so the seam closes
        // without a gap. The sign decides which way the triangles face.
        const Quaternion turn = AngleAxis(-360.0f * (i % segments) / segments, kUp);
        for (const Vertex& vertex : row) {
            // A dome's pole belongs to every side at once.
            const bool pole = std::abs(vertex.position.x) < 1e-5f && std::abs(vertex.normal.y) > 0.92f;
            // A steep cone's tip is not such a pole: with radius 1 and height 2 its normal has a y
            // of 0.45, so each side keeps its own.
            const Vector3 normal = pole ? kUp * Sign(vertex.normal.y) : turn * vertex.normal;
            vertices.push_back({turn * vertex.position, normal, {around, 1 - vertex.uv.x / row.back().uv.x}});
        }
    }
    return AddTriangles(vertices, StitchRows(vertices, row.size()));
}

MeshBuilder& MeshBuilder::AddSweep(const Profile& profile, std::span<const Matrix4> path, Vector2 uvScale,
                                   Vector2 uvOffset) {
    const std::vector<Vertex> row = ProfileVertices(profile);
    std::vector<Vertex> vertices;
    float travelled = 0;
    for (size_t i = 0; i < path.size(); ++i) {
        if (i > 0) travelled += distance(path[i - 1][3], path[i][3]);
        const NormalMatrix normals(path[i]);
        for (const Vertex& vertex : row) {
            // Before scaling, u is the length along the outline and v the distance between the
            // path's positions so far, so a texture keeps its proportions however the poses are
            // spaced.
            const Vector2 uv = Vector2(vertex.uv.x, travelled) * uvScale + uvOffset;
            vertices.push_back({TransformPoint(path[i], vertex.position), normals.Apply(vertex.normal), uv});
        }
    }
    return AddTriangles(vertices, StitchRows(vertices, row.size()));
}

MeshBuilder& MeshBuilder::AddTriangles(std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
    const NormalMatrix normals(pose_);
    // Where each given vertex ended up in the mesh. Only vertices that an index uses are copied,
    // once each, so one submesh can be taken from a large mesh without the rest.
    std::vector<uint32_t> places(vertices.size(), kUnused);
    // Runs even without indices, so an empty shape still creates its submesh.
    if (mesh_.submeshes.size() <= submesh_) mesh_.submeshes.resize(submesh_ + 1);
    std::vector<uint32_t>& submesh = mesh_.submeshes[submesh_];
    for (const uint32_t index : indices) {
        // `at` throws on an index out of range, before the unchecked access below.
        if (places.at(index) == kUnused) {
            places[index] = mesh_.vertices.size();
            const Vertex& vertex = vertices[index];
            mesh_.vertices.push_back({TransformPoint(pose_, vertex.position), normals.Apply(vertex.normal), vertex.uv,
                                      ToColor32(ToColor(vertex.color) * color_)});
        }
        submesh.push_back(places[index]);
        // Mirroring reverses the way the corners run. Swapping the last two once a triangle is
        // complete, 0 1 2 into 0 2 1, makes it face outwards again.
        if (normals.Mirrors() && submesh.size() % 3 == 0) std::swap(submesh.back(), submesh[submesh.size() - 2]);
    }
    return *this;
}

MeshPtr MeshBuilder::Build() {
    // Leaves the builder as new, with pose, colour and submesh back at their defaults.
    Mesh mesh = std::exchange(*this, {}).mesh_;
    // Appending leaves up to half of each list unused, and a mesh is kept for as long as it is drawn.
    mesh.vertices.shrink_to_fit();
    for (auto& submesh : mesh.submeshes) submesh.shrink_to_fit();
    return std::make_shared<const Mesh>(std::move(mesh));
}

Profile Arc(Vector2 centre, float radius, float fromAngle, float toAngle, int segments) {
    Profile points;
    for (int i = 0; i <= segments; ++i) {
        const float angle = Radians(Lerp(fromAngle, toAngle, static_cast<float>(i) / segments));
        // Angles start at the top and run clockwise: 0 is straight up, 90 to the right. An arc has
        // one point more than segments.
        points.push_back(centre + Vector2(std::sin(angle), std::cos(angle)) * radius);
    }
    return points;
}

MeshPtr CombineMeshes(std::span<const MeshPart> parts, bool mergeSubmeshes) {
    MeshBuilder builder;
    int submesh = 0;
    for (const MeshPart& part : parts) {
        // Unless merged, the submesh of the result has the same number as its part.
        builder.At(part.pose).InSubmesh(mergeSubmeshes ? 0 : submesh++);
        // A negative submesh turns into a huge number in the cast and fails the test as well.
        const bool exists = part.mesh && static_cast<size_t>(part.submesh) < part.mesh->submeshes.size();
        // A part without triangles still takes its submesh, so the numbers of later parts do not
        // shift.
        exists ? builder.AddTriangles(part.mesh->vertices, part.mesh->submeshes[part.submesh])
               : builder.AddTriangles({}, {});
    }
    return builder.Build();
}

}  // namespace orb
