/*
 * Turns a row of cross-sections into the top and hull of a road, and a row of points into a tube.
 * Each surface is a band: a function gives points across every section, and neighbouring rows are
 * joined into triangles. The direction in which that function runs across decides which way the
 * band faces, so the top goes left to right and the underside right to left.
 */
#include "content/courses/meta/road_mesh.h"

namespace orb::maps {
namespace {

constexpr float kTilesPerUnit = 0.25f;
constexpr int kDishColumns = 10;

/// Joins rows of `columns` vertices, each running from left to right as seen from the front.
void AddGrid(MeshBuilder& mesh, const std::vector<Vertex>& vertices, uint32_t columns) {
    std::vector<uint32_t> indices;
    // Stops before the last row, which has no row after it to join to; the check below likewise
    // skips the last vertex of each row. With rows of 2, the first square is 0, 2, 3 and 0, 3, 1.
    for (uint32_t i = 0; i + columns < vertices.size(); ++i) {
        if (i % columns == columns - 1) continue;
        indices.insert(indices.end(), {i, i + columns, i + columns + 1, i, i + columns + 1, i + 1});
    }
    mesh.At(kZero).AddTriangles(vertices, indices);
}

int ColumnsFor(const Stretch& stretch) {
    // One dished section gives the whole stretch ten columns, because `AddGrid` needs rows of
    // equal length.
    return std::ranges::any_of(stretch, [](const Section& cut) { return cut.dish > 0; }) ? kDishColumns : 1;
}

/// A band along the road, through the points that `pointAt` gives for shares of 0 to 1 across it.
template <class PointAt>
void AddBand(MeshBuilder& mesh, const Stretch& stretch, int columns, PointAt pointAt) {
    constexpr float kNudge = 0.01f;
    std::vector<Vertex> vertices;
    for (const Section& cut : stretch) {
        const Vector3 forward(cut.pose[2]);
        const float span = distance(pointAt(cut, 0.0f), pointAt(cut, 1.0f));
        for (int column = 0; column <= columns; ++column) {
            const float share = static_cast<float>(column) / columns;
            // The slope across is measured between points just either side, so a dish is shaded as
            // a curve. At the edges this asks for shares of -0.01 and 1.01, which `pointAt` has to
            // accept.
            const Vector3 across = pointAt(cut, share + kNudge) - pointAt(cut, share - kNudge);
            // Measured from the middle, so the texture stays centred and keeps its scale as the
            // road widens: a width of 5 runs from -0.125 to 1.125.
            const Vector2 uv(0.5f + (share - 0.5f) * span * kTilesPerUnit, cut.along * kTilesPerUnit);
            vertices.push_back({pointAt(cut, share), Normalized(cross(forward, across)), uv});
        }
    }
    AddGrid(mesh, vertices, columns + 1);
}

void AddEnd(MeshBuilder& mesh, const Section& cut, float from, float to, int columns) {
    for (int column = 0; column < columns; ++column) {
        const float a = std::lerp(from, to, static_cast<float>(column) / columns);
        const float b = std::lerp(from, to, static_cast<float>(column + 1) / columns);
        // The upper corners follow the dish, and the same column count as the top's makes them
        // meet it without cracks. Swapping `from` and `to` turns the face round, as the two ends
        // of a hull need.
        mesh.AddQuad(cut.At(a, -kRoadThickness), cut.At(a), cut.At(b), cut.At(b, -kRoadThickness));
    }
}

}  // namespace

Vector3 Section::At(float x, float lift) const {
    // The dish is a parabola, 0 in the middle and full at the edges: with a width of 6 and a dish
    // of 1, a point 1.5 from the middle rises by 0.25.
    return TransformPoint(pose, {x, lift + dish * Square(2 * (x - Middle()) / Width()), 0});
}

void AddRoadTop(MeshBuilder& mesh, const Stretch& stretch) {
    AddBand(mesh, stretch, ColumnsFor(stretch),
            [](const Section& cut, float share) { return cut.At(std::lerp(cut.left, cut.right, share)); });
}

void AddRoadHull(MeshBuilder& mesh, const Stretch& stretch) {
    const int columns = ColumnsFor(stretch);
    AddBand(mesh, stretch, 1,
            [](const Section& cut, float share) { return cut.At(cut.right, -share * kRoadThickness); });
    AddBand(mesh, stretch, 1,
            [](const Section& cut, float share) { return cut.At(cut.left, (share - 1) * kRoadThickness); });
    // The underside curls up with the top, so a dished road keeps its thickness across.
    AddBand(mesh, stretch, columns, [](const Section& cut, float share) {
        return cut.At(std::lerp(cut.right, cut.left, share), -kRoadThickness);
    });
    AddEnd(mesh, stretch.front(), stretch.front().left, stretch.front().right, columns);
    AddEnd(mesh, stretch.back(), stretch.back().right, stretch.back().left, columns);
}

void AddTube(MeshBuilder& mesh, std::span<const Vector3> points, float radius) {
    constexpr int kSides = 6;
    std::vector<Matrix4> path;
    for (size_t i = 0; i < points.size(); ++i) {
        // An inner point looks from the one before to the one after, so its ring halves the bend;
        // the end points have one neighbour and use that. There must be two points or more, or the
        // chord is zero.
        const Vector3 chord = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
        path.push_back(Compose(points[i], LookRotation(chord)));
    }
    // An outline is smooth only across gentle bends, so a thin pipe still needs ten sides.
    mesh.At(kZero).AddSweep(Arc({0, 0}, radius, 0, 360, 10), path, {kTilesPerUnit, kTilesPerUnit});
    // Balls slightly wider than the pipe close its two open ends.
    for (const Vector3& end : {points.front(), points.back()}) mesh.At(end).AddSphere(radius * 1.15f, kSides);
}

}  // namespace orb::maps
