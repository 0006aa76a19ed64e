#pragma once

#include <string>

#include "engine/assets/mesh.h"
#include "engine/render/material.h"

namespace orb {

class SceneObject;

/// How the pin-ball game's solids come to match the drawn screen around them, whatever the sky.
namespace pinball {

/// Turns a shape's axis from upright towards the camera.
inline const Quaternion kFacingCamera = Euler(-90, 0, 0);

/// The mesh with light from the top left painted on, and an outline of that width around it.
MeshPtr Toy(const MeshPtr& shape, float outline = 0.04f);
MaterialPtr Lacquer(const Color& color);
SceneObject& AddShape(SceneObject& parent, std::string name, const Vector3& place, MeshPtr mesh, MaterialPtr material);

}  // namespace pinball
}  // namespace orb
