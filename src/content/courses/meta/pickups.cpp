#include "level/map/pickups.h"

#include "content/courses/meta/segments.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace orb::maps {
namespace {

constexpr float kHover = 0.15f;  ///< Above the ball's centre.
constexpr float kCoinSpacing = 2.2f;
/// The follow camera closes in on the ball where the scenery is in its way, and passes the ones beside the ball.
constexpr float kClearance = 0.6f;

MeshPtr CoinMesh() {
    const Profile face{{0, 0.05f},      {0.27f, 0.05f},  {0.31f, 0.09f},  {0.42f, 0.07f},
                       {0.42f, -0.07f}, {0.31f, -0.09f}, {0.27f, -0.05f}, {0, -0.05f}};
    static const MeshPtr mesh = MeshBuilder().At(kZero, Euler(90, 0, 0)).AddLathe(face, 12).Build();
    return mesh;
}

MeshPtr KeyMesh() {
    MeshBuilder mesh;
    mesh.At({0, 0.85f, 0}, Euler(90, 0, 0)).AddTorus(0.3f, 0.1f, 14, 8);
    mesh.At({0, 0.1f, 0}).AddCapsule(0.09f, 1.05f, 10);
    for (const float y : {-0.28f, -0.02f}) mesh.At({0.17f, y, 0}).AddBox({0.3f, 0.14f, 0.12f});
    return mesh.Build();
}

SceneObject& AddPickup(Paver& paver, std::string name, float along, MeshPtr mesh) {
    static const MaterialPtr gold =
        MakeMaterial({.color = Color::Hex(0xffc21a), .gloss = 0.7f, .emission = Color::Hex(0x4d3300)});
    const Vector3 place = paver.root.InverseTransformPoint(paver.line.PositionAt(along));
    // Each is turned a little from the last, so that a row of them ripples.
    SceneObject& pickup = paver.root.AddChild(std::move(name), place + kUp * kHover);
    pickup.SetLocalRotation(Euler(0, along * 10, 0)).Add<MeshRenderer>(std::move(mesh), gold).clearance = kClearance;
    return pickup;
}

}  // namespace

void PutPickups(Paver& paver, CourseFields& fields, float from) {
    const float length = paver.line.Length() - from;
    const int coins = fields.Integer("coins", {0, 60}, 0);
    const float spacing = std::min(length / (coins + 1), coins > 5 ? 2 * kCoinSpacing : kCoinSpacing);
    for (int i = 0; i < coins; ++i) {
        SceneObject& coin =
            AddPickup(paver, "Coin", from + length / 2 + (i - (coins - 1) / 2.0f) * spacing, CoinMesh());
        coin.Add<CapsuleCollider>(0.55f, 1.6f).SetTrigger(true);
        coin.Add<CoinMap>();
    }
    if (!fields.Flag("key")) return;
    SceneObject& key = AddPickup(paver, "Key", from + length * (coins > 0 ? 0.97f : 0.5f), KeyMesh());
    key.Add<SphereCollider>(0.9f).SetTrigger(true);
    key.Add<KeyMap>();
}

}  // namespace orb::maps
