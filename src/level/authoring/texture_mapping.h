#pragma once

#include <functional>

#include "engine/assets/mesh.h"

/// Texture coordinates that keep their density however a part is stretched. A part that shows nothing is left alone.
namespace orb {

class SceneObject;

/// A floor's texture repeats every four units.
inline constexpr float kFloorRepeats = 0.25f;

/// Gives each vertex of a part's mesh the coordinates that `map` finds for it. `place` is the vertex's position times
/// the part's scale.
void MapTexture(SceneObject& part, const std::function<Vector2(const Vertex& vertex, const Vector3& place)>& map);

/// A slab: the floor's texture on top, running backwards for a `direction` of -1, and a strip round the sides.
void MapFlatBox(SceneObject& part, float direction = 1);

/// The same density on every face, with `atOrigin` on the part's middle.
void MapBox(SceneObject& part, float repeatsPerUnit, const Vector3& atOrigin = Vector3(0.5f));

/// v along the mantle of something round whose axis is `axis`. The caps keep their coordinates.
void MapMantle(SceneObject& part, int axis, float repeatsPerUnit, float atOrigin = 0);

}  // namespace orb
