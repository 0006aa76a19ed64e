#include "content/courses/ferry_fittings.h"

#include "content/stage/play_rig.h"
#include "content/stage/surfaces.h"
#include "engine/assets/mesh_builder.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "level/platforms/ferry_bar.h"
#include "play/layers.h"

namespace orb {
namespace {

constexpr float kBarHeight = 2 * kBallRadius;  ///< No push takes the ball over what reaches its top.

/// Stripes of the two colours, standing on their foot.
MeshPtr BarMesh(float width) {
    const int stripes = 2 * static_cast<int>(width / 1.2f) + 1;
    const float stripe = width / static_cast<float>(stripes);
    MeshBuilder mesh;
    for (int i = 0; i < stripes; ++i) {
        const float x = (static_cast<float>(i) + 0.5f) * stripe - width / 2;
        mesh.InSubmesh(i % 2).At({x, kBarHeight / 2, 0}).AddBox({stripe, kBarHeight, kFerryBarDepth});
    }
    return mesh.Build();
}

MeshPtr PostsMesh(float width) {
    constexpr float kRadius = 0.14f;
    constexpr float kHeight = kBarHeight + 0.5f;
    MeshBuilder mesh;
    for (const float x : {-width / 2 - kRadius, width / 2 + kRadius}) {
        mesh.At({x, kHeight / 2 - 0.2f, 0}).AddCapsule(kRadius, kHeight, 10);
    }
    return mesh.Build();
}

}  // namespace

FerryBar& BuildFerryBar(SceneObject& bar, float width, const FerryBarLook& look) {
    // It stops the ball dead: one that bounced off it at a slant was thrown towards the dock's open corner.
    bar.SetLayer(layer::kObstacle)
        .Add<BoxCollider>(Vector3{width, kBarHeight, kFerryBarDepth}, kUp * (kBarHeight / 2))
        .material = kDeadSlick;
    SceneObject& rail = bar.AddChild("Rail").SetLayer(layer::kObstacle);
    rail.Add<MeshRenderer>(BarMesh(width), std::vector{look.stripe, look.dark});
    bar.AddChild("Posts").SetLayer(layer::kObstacle).Add<MeshRenderer>(PostsMesh(width), look.posts);
    auto& gate = bar.Add<FerryBar>();
    gate.rail = &rail;
    return gate;
}

void BuildDeckKerb(SceneObject& kerb, float length, float radius, const MaterialPtr& material) {
    const MeshPtr mesh = MeshBuilder().At(kZero, Euler(90, 0, 0)).AddCapsule(radius, length, 10).Build();
    kerb.SetLayer(layer::kPipe);
    kerb.Add<CapsuleCollider>(radius, length, CapsuleCollider::Axis::Z).material = kDeadSlick;
    kerb.Add<MeshRenderer>(mesh, material).castShadows = false;
}

}  // namespace orb
