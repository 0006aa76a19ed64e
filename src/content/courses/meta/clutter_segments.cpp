#include "content/courses/meta/parts.h"
#include "content/courses/meta/segments.h"
#include "content/stage/surfaces.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "level/map/map_pieces.h"
#include "level/platforms/push_object.h"

namespace orb::maps {
namespace {

constexpr float kLightMass = 0.02f;  ///< The ball bursts through these with hardly a check.

/// Lays a road on which something stands every "spacing", in the way of all but a line that passes `swerve` to
/// either side in turn. `put` gets the site and the side that is to stay open.
void LaySlalom(Paver& paver, CourseFields& fields, float swerve, const std::function<void(SceneObject&, float)>& put) {
    const int count = fields.Integer("count", kCounts, 3);
    const float spacing = fields.Number("spacing", {5, 40}, 10);
    const float side = ReadSide(fields);
    paver.LevelOut();
    for (int i = 1; i <= count; ++i) put(paver.Site("Slalom", {0, 0, i * spacing}), i % 2 == 1 ? side : -side);
    paver.Road({.length = spacing * (count + 1)}, Zigzag(side * swerve, spacing, count));
}

/// Lays a road with a site for loose things, which stand firm until the ball is near.
SceneObject& LayStack(Paver& paver) {
    paver.LevelOut();
    SceneObject& stack = paver.Site("Stack", {0, 0, 6});
    stack.Add<BoxCollider>(Vector3{paver.width + 2, 6, 9}).SetTrigger(true);
    stack.Add<Box_map>();
    paver.Road({.length = 24});
    return stack;
}

void Loosen(SceneObject& thing, float mass, const std::string& sound) {
    thing.Add<RigidBody>().mass = mass;
    AddHitSound(thing, sound);
}

/// Glossy white, for meshes that bring their own colours.
const MaterialPtr& Lacquer() {
    static const MaterialPtr lacquer = MakeMaterial({.gloss = 0.6f});
    return lacquer;
}

/// A red bollard with two white bands and a dark collar where it leaves the road, which lies at `ground`.
MeshPtr PostMesh(float radius, float height, float ground) {
    MeshBuilder mesh;
    mesh.Colored(Color::Hex(0xf5362c)).AddCapsule(radius, height, 14).Colored(Color::Hex(0xfff4e8));
    for (const float band : {0.8f, 1.2f}) mesh.At(kUp * (ground + band)).AddCylinder(radius + 0.015f, 0.16f, 14);
    mesh.Colored(Color::Hex(0x3b3f5c)).At(kUp * (ground + 0.05f)).AddTorus(radius, 0.1f, 14, 6);
    return mesh.Build();
}

/// How far from the road's middle a slalom post of `radius` stands. On a narrow road the gap between the post and the
/// kerb on its far side looked open but was about a ball's width or less, and a ball that took it wedged there; there
/// the post stands against the kerb instead, leaving a gap that plainly no ball passes.
float PostOffset(float width, float radius) {
    constexpr float kOffset = 0.6f;
    constexpr float kRoomForABall = 1.2f;
    constexpr float kShut = 0.2f;
    const float toKerb = width / 2 - Paver::kKerbRadius - radius;
    return toKerb - kOffset >= kRoomForABall ? kOffset : toKerb - kShut;
}

MeshPtr PinMesh() {
    const Profile outline{{0, 0.6f},  {0.12f, 0.55f},  {0.15f, 0.42f}, {0.09f, 0.2f},
                          {0.16f, 0}, {0.25f, -0.25f}, {0.17f, -0.6f}, {0, -0.6f}};
    MeshBuilder mesh;
    mesh.AddLathe(outline, 10).Colored(Color::Hex(0xf5362c)).At(kUp * 0.2f).AddCylinder(0.115f, 0.14f, 10);
    return mesh.Build();
}

}  // namespace

void LayPosts(Paver& paver, CourseFields& fields) {
    constexpr float kRadius = 0.55f;
    constexpr float kLift = 0.5f;
    const MeshPtr mesh = PostMesh(kRadius, 2.6f, -kLift);
    const float offset = PostOffset(paver.width, kRadius);
    LaySlalom(paver, fields, 1.1f, [&](SceneObject& site, float open) {
        SceneObject& post = AddShape(site, {-open * offset, kLift, 0}, mesh, Lacquer());
        // Bouncy, but with no grip: a fast ball's spin carried it up a post and out over the kerbs.
        PhysicsMaterial& material = post.Add<CapsuleCollider>(kRadius, 2.6f).material = kSlick;
        material.bounciness = 0.6f;
    });
}

void LayGates(Paver& paver, CourseFields& fields) {
    const float opening = fields.Number("opening", {1.5f, paver.width}, paver.width / 2);
    LaySlalom(paver, fields, (paver.width - opening) / 2, [&](SceneObject& site, float open) {
        SceneObject& gate =
            AddBlock(site, {-open * opening / 2, 0.5f, 0}, {paver.width - opening, 1, 0.5f}, paver.look.wall);
        gate.isStatic = true;
        // As a post's: a fast ball's spin carried it up the face.
        gate.Require<BoxCollider>().material = kSlick;
    });
}

void LayCrates(Paver& paver, CourseFields& fields) {
    constexpr float kSide = 1.2f;
    LaySlalom(paver, fields, 1.1f, [&](SceneObject& site, float open) {
        SceneObject& crate = AddBlock(site, {-open * 0.6f, kSide / 2, 0}, Vector3(kSide), paver.look.wood);
        Loosen(crate, 0.4f, "hit_box");
        crate.Add<PushObject>();
    });
}

void LayBoxes(Paver& paver, CourseFields& fields) {
    constexpr float kSide = 0.8f;
    const int rows = fields.Integer("rows", {1, 5}, 3);
    const MeshPtr mesh = MeshBuilder().AddBox(Vector3(kSide)).Build();
    SceneObject& stack = LayStack(paver);
    for (int row = 0; row < rows; ++row) {
        const int across = rows + 1 - row;
        for (int i = 0; i < across; ++i) {
            const Vector3 place((i - (across - 1) / 2.0f) * (kSide + 0.05f), (row + 0.5f) * kSide, 0);
            SceneObject& box = AddShape(stack, place, mesh, paver.look.wood);
            box.Add<BoxCollider>(Vector3(kSide));
            Loosen(box, kLightMass, "hit_box");
        }
    }
}

void LayPins(Paver& paver, CourseFields& fields) {
    constexpr float kPitch = 0.8f;
    const int rows = fields.Integer("rows", {1, 5}, 4);
    const MeshPtr mesh = PinMesh();
    SceneObject& stack = LayStack(paver);
    for (int row = 0; row < rows; ++row) {
        for (int i = 0; i <= row; ++i) {
            SceneObject& pin = AddShape(stack, {(i - row / 2.0f) * kPitch, 0.6f, row * kPitch}, mesh, Lacquer());
            pin.Add<BoxCollider>(Vector3{0.34f, 1.2f, 0.34f});
            Loosen(pin, kLightMass, "hit_object");
        }
    }
}

}  // namespace orb::maps
