#pragma once

#include "engine/assets/mesh.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace orb {

class RacingLine;

/// Scatters floating islands and crystals round a course, well clear of its line, to give a sense of height and speed.
/// They are the same each time for the same line, collide with nothing, and take four draw calls.
void AddScenery(SceneObject& root, const RacingLine& line, const MaterialPtr& top, const MaterialPtr& rock);

/// A rock about three units by four with a tree on it. Its submeshes are what grows and the rock.
MeshPtr IsletMesh();

}  // namespace orb
