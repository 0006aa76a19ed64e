#pragma once

#include <gmock/gmock.h>

#include "engine/assets/primitives.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/events/event_manager.h"
#include "play/course/level_controller.h"
#include "support/matchers.h"
#include "support/test_engine.h"

namespace orb {

/// A box that is seen and solid, with a second material for a belt's surface.
inline SceneObject& AddBlock(SceneObject& parent, const Vector3& position, const Vector3& size = kOne) {
    SceneObject& block = parent.AddChild("Block", position);
    block.Add<MeshRenderer>(Primitives::Cube(), std::vector{MakeMaterial(), MakeMaterial()});
    block.Add<BoxCollider>(size);
    return block;
}

/// The same with a kinematic body, as an element has before it is set going.
inline SceneObject& AddBody(SceneObject& parent, const Vector3& position, const Vector3& size = kOne) {
    SceneObject& block = AddBlock(parent, position, size);
    block.Add<RigidBody>().SetKinematic(true);
    return block;
}

/// An empty level with no game round it, for the elements that do not need the player's ball.
class ElementTest : public testing::Test {
protected:
    void SetReady() { LevelController::FireLevelReady(level); }
    /// A loose unit box.
    RigidBody& Drop(const Vector3& position) { return AddBlock(level, position).Add<RigidBody>(); }

    TestEngine test;
    SceneObject& level = Scene::Create("Level");
};

}  // namespace orb
