/*
 * Walks a racing line at even steps and tries to put one shape off to the side of each step. A try
 * that lands too near the road or an earlier shape is dropped and not repeated, so a winding
 * course gets fewer shapes. Places are reckoned in the root's space, and the shapes share two
 * meshes that are each built once.
 */
#include "content/courses/scenery.h"

#include "content/courses/racing_line.h"
#include "engine/assets/mesh_builder.h"
#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"

namespace orb {
namespace {

constexpr float kSpacing = 9;     ///< Along the line, between tries.
constexpr float kBeyondEnd = 45;  ///< There is something to see past the finish too.
constexpr float kClearance = 24;  ///< From the line, seen from above.
constexpr float kFarthest = 85;
constexpr float kApart = 24;

MeshPtr CrystalMesh() {
    static const MeshPtr mesh = [] {
        // The first corner comes again at the end, so that `i + 1` closes the ring.
        const Vector3 belt[] = {kRight, -kForward, -kRight, kForward, kRight};
        MeshBuilder builder;
        for (int i = 0; i < 4; ++i) {
            builder.InSubmesh(0).AddTriangle(kUp * 1.3f, belt[i], belt[i + 1]);
            // The belt corners are swapped against the upper half, so that the lower faces also
            // wind outwards.
            builder.InSubmesh(1).AddTriangle(kDown * 1.9f, belt[i + 1], belt[i]);
        }
        return builder.Build();
    }();
    return mesh;
}

bool IsWithin(float reach, const Vector3& a, const Vector3& b) {
    // Height is left out, so a shape far below the road still counts as near it.
    return LengthSquared(Horizontal(a - b)) < Square(reach);
}

std::vector<Vector3> PointsAlong(const SceneObject& root, const RacingLine& line) {
    std::vector<Vector3> points;
    for (float along = 0; along < line.Length() + kBeyondEnd; along += kSpacing) {
        points.push_back(root.InverseTransformPoint(line.PositionAt(std::min(along, line.Length()))));
    }
    return points;
}

}  // namespace

MeshPtr IsletMesh() {
    static const MeshPtr mesh = [] {
        MeshBuilder builder;
        builder.At(kZero, {}, {1.5f, 1, 2}).AddLathe({{0, 0.5f}, {0.9f, 0.5f}, {1, 0.1f}}, 9);
        // This profile starts where the upper one ends, at {1, 0.1}, so that the two surfaces meet
        // without a gap.
        builder.InSubmesh(1).AddLathe({{1, 0.1f}, {0.7f, -0.9f}, {0, -2.2f}}, 9);
        // The trunk still goes into the rock's submesh; the switch to 0 after it is for the two
        // cones.
        builder.At({0.2f, 0.9f, 0.3f}).AddCylinder(0.14f, 0.9f, 6).InSubmesh(0);
        builder.At({0.2f, 2, 0.3f}).AddCone(0.9f, 1.6f, 8).At({0.2f, 2.8f, 0.3f}).AddCone(0.65f, 1.3f, 8);
        return builder.Build();
    }();
    return mesh;
}

void AddScenery(SceneObject& root, const RacingLine& line, const MaterialPtr& top, const MaterialPtr& rock) {
    // The seed is the line's length without its fraction. Each draw below depends on the ones
    // before it, so adding, dropping or reordering one changes the scenery from there on.
    Random random(static_cast<uint64_t>(line.Length()));
    SceneObject& scenery = root.AddChild("Scenery");
    const auto points = PointsAlong(root, line);
    for (const Vector3& point : points) {
        const Quaternion bearing = Euler(0, random.Range(0.0f, 360.0f), 0);
        const float away = random.Range(kClearance, kFarthest);
        const Vector3 place = point + bearing * Vector3(0, random.Range(-22.0f, 2.0f), away);
        const auto isNearRoad = [&](const Vector3& road) { return IsWithin(kClearance, place, road); };
        const auto isNearShape = [&](SceneObject* shape) { return IsWithin(kApart, place, shape->LocalPosition()); };
        // Checks the whole road and not just this step's point, since a place up to 85 away may
        // lie on another stretch of a course that turns back.
        if (std::ranges::any_of(points, isNearRoad) || std::ranges::any_of(scenery.Children(), isNearShape)) continue;

        SceneObject& shape = scenery.AddChild("Shape", place).SetLocalRotation(bearing);
        shape.SetLocalScale(Vector3(random.Range(1.6f, 3.2f)));
        auto& renderer =
            shape.Add<MeshRenderer>(random.Chance(0.6f) ? IsletMesh() : CrystalMesh(), std::vector{top, rock});
        renderer.castShadows = renderer.receiveShadows = false;
    }
}

}  // namespace orb
