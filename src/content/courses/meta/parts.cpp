/*
 * Puts together the small scene objects that segment builders share: shapes, blocks, decks and
 * gantries. A shape is only seen; a block or a deck adds a collider that matches its mesh, and
 * `Drive` then makes such an object a kinematic body.
 */
#include "content/courses/meta/parts.h"

#include "content/courses/meta/road_mesh.h"
#include "engine/audio/sound_clip.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "level/obstacles/obstacle.h"
#include "play/layers.h"

namespace orb::maps {

SceneObject& AddShape(SceneObject& parent, const Vector3& place, MeshPtr mesh, const MaterialPtr& material) {
    SceneObject& shape = parent.AddChild("Shape", place).SetLayer(layer::kObstacle);
    shape.Add<MeshRenderer>(std::move(mesh), material);
    return shape;
}

SceneObject& AddBlock(SceneObject& parent, const Vector3& place, const Vector3& size, const MaterialPtr& material) {
    SceneObject& block = AddShape(parent, place, MeshBuilder().AddBox(size).Build(), material);
    block.Add<BoxCollider>(size);
    return block;
}

SceneObject& MakeDeck(SceneObject& object, float width, float length, const MaterialPtr& top, const MaterialPtr& rim) {
    const auto cutAt = [&](float z) { return Section{Compose(kForward * z, {}), -width / 2, width / 2, 0, z}; };
    // The cuts lie half a length either side of the origin, at z -3 and 3 for a deck of 6, and
    // that z also places the texture along it.
    const Stretch stretch{cutAt(-length / 2), cutAt(length / 2)};
    MeshBuilder mesh;
    AddRoadHull(mesh, stretch);
    AddRoadTop(mesh.InSubmesh(1), stretch);
    // The materials go by submesh: the hull was added first and takes the rim, the top is submesh
    // 1.
    object.SetLayer(layer::kMovingFloor).Add<MeshRenderer>(mesh.Build(), std::vector{rim, top}).castShadows = false;
    // Centred half a thickness down, so that the collider's upper face is level with the origin.
    object.Add<BoxCollider>(Vector3{width, kRoadThickness, length}, kDown * kRoadThickness / 2.0f);
    return object;
}

RigidBody& Drive(SceneObject& object) {
    auto& body = object.Add<RigidBody>();
    body.SetKinematic(true);
    return body;
}

void AddHitSound(SceneObject& body, const std::string& clip) {
    body.Add<Obstacle>().soundHit = SoundClip::Load(clip);
}

void AddGantry(SceneObject& site, float span, float height, const MaterialPtr& material) {
    constexpr float kRadius = 0.16f;
    constexpr float kFoot = -kRoadThickness;
    MeshBuilder mesh;
    for (const float x : {-span / 2, span / 2}) {
        // A radius more at either end puts the centres of the round caps level with the two bars,
        // one under the road and one over it.
        mesh.At({x, (height + kFoot) / 2, 0}).AddCapsule(kRadius, height - kFoot + 2 * kRadius, 10);
    }
    for (const float y : {kFoot, height}) mesh.At({0, y, 0}, Euler(0, 0, 90)).AddCylinder(kRadius, span, 10);
    AddShape(site, kZero, mesh.Build(), material).isStatic = true;
}

}  // namespace orb::maps
