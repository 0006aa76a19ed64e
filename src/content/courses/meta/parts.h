#pragma once

#include "engine/assets/mesh_builder.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace orb {
class RigidBody;
}

/// What the obstacles of ready-made maps are put together from.
namespace orb::maps {

/// A new child that is only seen.
SceneObject& AddShape(SceneObject& parent, const Vector3& place, MeshPtr mesh, const MaterialPtr& material);
/// A solid box in the ball's way.
SceneObject& AddBlock(SceneObject& parent, const Vector3& place, const Vector3& size, const MaterialPtr& material);
/// Makes an object a moving floor, whose origin is the middle of its top. `top` repeats every four units.
SceneObject& MakeDeck(SceneObject& object, float width, float length, const MaterialPtr& top, const MaterialPtr& rim);
/// Gives an object a body that is moved by code.
RigidBody& Drive(SceneObject& object);
/// Gives a body the sound of its hits.
void AddHitSound(SceneObject& body, const std::string& clip);
/// Two posts beside the road at a site, and a beam over it.
void AddGantry(SceneObject& site, float span, float height, const MaterialPtr& material);

}  // namespace orb::maps
