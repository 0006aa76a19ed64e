#pragma once

#include <span>
#include <vector>

#include "engine/scene/scene_object.h"

namespace orb {

class Collider;

/// What the merge pass leaves behind.
struct MergedLevel {
    std::vector<Ref<Collider>> allColliders;           ///< Those that it made or kept, switched off.
    std::vector<Ref<SceneObject>> allCombinedObjects;  ///< The merged meshes.
    std::vector<Ref<SceneObject>> allModifiedObjects;  ///< The moving parts, which it leaves alone.
};

/// Merges the still parts of a converted level, which it knows by their names, into a few meshes, and gathers their
/// collision shapes on a few holders. All of these are children of `root`.
MergedLevel MergeLevel(SceneObject& root);

/// One submesh of what an object shows.
struct PackEntry {
    SceneObject* piece;
    int submesh;
};

/// Makes `packed` show the entries where they are in the world. Each group becomes one submesh, with the material of
/// its first entry.
void PackSceneObjects(SceneObject& packed, std::span<const std::vector<PackEntry>> groups);

}  // namespace orb
