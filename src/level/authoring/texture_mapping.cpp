/*
 * Recomputes texture coordinates from each vertex's position times the part's world scale, so a
 * stretched part shows more repeats instead of a stretched picture. MapTexture does the work on
 * the mesh, and the other functions hand it a formula that picks its axes by the vertex normal. A
 * later change of scale needs a new call.
 */
#include "level/authoring/texture_mapping.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace orb {
namespace {

bool Faces(const Vertex& vertex, int axis) {
    return std::abs(vertex.normal[axis]) > 0.1f;
}

}  // namespace

void MapTexture(SceneObject& part, const std::function<Vector2(const Vertex&, const Vector3&)>& map) {
    auto* renderer = part.Get<MeshRenderer>();
    if (!renderer) return;
    const Vector3 scale = part.WorldScale();
    const auto uvOf = [&](const Vertex& vertex) { return map(vertex, vertex.position * scale); };
    const Mesh& shown = *renderer->GetMesh();
    // A mesh that already has these coordinates is kept, so repeating a call makes no further
    // copy.
    if (std::ranges::all_of(shown.vertices, [&](const Vertex& vertex) { return vertex.uv == uvOf(vertex); })) return;

    // The change goes into a copy, so other holders of the old mesh keep their coordinates.
    auto mapped = std::make_shared<Mesh>(shown);
    for (Vertex& vertex : mapped->vertices) vertex.uv = uvOf(vertex);
    renderer->SetMesh(std::move(mapped));
}

void MapFlatBox(SceneObject& part, float direction) {
    MapTexture(part, [direction](const Vertex& vertex, const Vector3& place) {
        // The middle gets 0.5, and x = 2 gives u = 2 * 0.25 + 0.5 = 1.
        if (Faces(vertex, 1)) return Vector2(place.x, place.z * direction) * kFloorRepeats + 0.5f;
        const float along = Faces(vertex, 2) ? place.x * Sign(vertex.normal.z) : -place.z;
        return Vector2(0.5f + along * 2 * kFloorRepeats, place.y > 0 ? 1 : 0);
    });
}

void MapBox(SceneObject& part, float repeatsPerUnit, const Vector3& atOrigin) {
    MapTexture(part, [&](const Vertex& vertex, const Vector3& place) {
        const Vector3 at = atOrigin + place * repeatsPerUnit;
        return Faces(vertex, 1) ? Vector2(at.x, at.z) : Vector2(Faces(vertex, 2) ? at.x : at.z, at.y);
    });
}

void MapMantle(SceneObject& part, int axis, float repeatsPerUnit, float atOrigin) {
    MapTexture(part, [=](const Vertex& vertex, const Vector3& place) {
        const bool isCap = std::abs(vertex.normal[axis]) > 0.99f;
        return isCap ? vertex.uv : Vector2(vertex.uv.x, atOrigin + place[axis] * repeatsPerUnit);
    });
}

}  // namespace orb
