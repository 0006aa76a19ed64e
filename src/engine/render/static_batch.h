#pragma once

namespace orb {

class SceneObject;

/// Merges the opaque meshes of the active `isStatic` objects under `root` into one mesh for each material and
/// neighbourhood, so that they take few draw calls and can still be culled. The merged meshes become children of
/// `root` and share the materials; the renderers that they replace are disabled.
void BatchStaticMeshes(SceneObject& root);

}  // namespace orb
