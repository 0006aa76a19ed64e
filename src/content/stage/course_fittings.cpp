/*
 * Builds checkpoint gates and the finish from generated meshes and wires up their play components.
 * Both arches sweep a round section along `ArchPath`: the finish keeps it as one mesh, while the
 * checkpoint cuts it into posts and beam so that each can have its own camera clearance. Triggers
 * and renderers go on the caller's object or on children of it, and the returned component holds
 * what it needs of them.
 */
#include "content/stage/course_fittings.h"

#include "content/stage/play_rig.h"
#include "engine/assets/assets.h"
#include "engine/assets/mesh_builder.h"
#include "engine/physics/collider.h"
#include "engine/render/effect_textures.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "play/course/checkpoint_instant.h"
#include "play/course/level_end.h"

namespace orb {
namespace {

constexpr Color kWaiting = Color::Hex(0x9b6bff);
constexpr Color kPassed = Color::Hex(0x2fe06f);
constexpr Color kGold = Color::Hex(0xffc21a);
constexpr float kPostHeight = 3;  ///< The follow camera passes just under the beam, or through it on a rise.
// Painted strips lie this far above the road, since two surfaces in one plane would flicker.
constexpr float kPaintLift = 0.015f;

MaterialPtr Plastic(const std::string& name, const Color& color) {
    // The key holds the name but not the colour, so one name has to stand for one colour.
    return Assets::Shared<Material>("Fittings/" + name, [=] {
        return MakeMaterial({.color = color, .gloss = 0.5f, .emission = (color * 0.15f).WithAlpha(1)});
    });
}

/// Up one post, over the road and down the other. The first two points and the last two are the posts.
std::vector<Matrix4> ArchPath(float halfSpan) {
    // The radius of the bend. With a half span of 4 the left bend is centred at x = -2.9: at -90
    // degrees the offset points left, to the post at x = -4, and at 0 it points up, to the beam at
    // height 4.1. A half span below 1.1 would make the two bends cross.
    constexpr float kCorner = 1.1f;
    std::vector<Matrix4> path;
    const auto add = [&](Vector2 center, float angle) {
        const Quaternion turn = AngleAxis(-angle, kForward);
        path.push_back(Compose(Vector3(center, 0) + turn * kUp * kCorner, LookRotation(turn * kRight, turn * kUp)));
    };
    add({kCorner - halfSpan, -0.5f}, -90);
    // Steps of 15 are exact in floats, so both ends of the bend are reached. That makes seven
    // points for each bend and 16 for the path.
    for (float angle = -90; angle <= 0; angle += 15) add({kCorner - halfSpan, kPostHeight}, angle);
    for (float angle = 0; angle <= 90; angle += 15) add({halfSpan - kCorner, kPostHeight}, angle);
    add({halfSpan - kCorner, -0.5f}, 90);
    return path;
}

// `thickness` is the radius of the tube, not its diameter.
Profile ArchSection(float thickness) {
    return Arc({0, 0}, thickness, 0, 360, 12);
}

void AddFoot(MeshBuilder& builder, float x, float thickness) {
    // Feet go in the second submesh and so take the second material of the renderer's list: white
    // at a checkpoint, gold at the finish.
    builder.InSubmesh(1).At({x, -0.1f, 0}).AddCapsule(thickness * 1.7f, 1.4f, 14);
}

void AddFeet(MeshBuilder& builder, float halfSpan, float thickness) {
    for (const float x : {-halfSpan, halfSpan}) AddFoot(builder, x, thickness);
}

MeshPtr ArchMesh(float halfSpan, float thickness, Vector2 uvScale = {1, 1}) {
    MeshBuilder builder;
    builder.AddSweep(ArchSection(thickness), ArchPath(halfSpan), uvScale);
    AddFeet(builder, halfSpan, thickness);
    return builder.Build();
}

struct ArchParts {
    MeshPtr left, right, beam;
};

/// The arch as its two posts and the beam between their tops, each with its own bounds.
ArchParts ArchInParts(float halfSpan, float thickness) {
    const std::vector<Matrix4> path = ArchPath(halfSpan);
    const std::span<const Matrix4> points = path;
    const auto post = [&](std::span<const Matrix4> ends, float x) {
        MeshBuilder builder;
        builder.AddSweep(ArchSection(thickness), ends);
        AddFoot(builder, x, thickness);
        return builder.Build();
    };
    MeshBuilder beam;
    // Leaves out just the first and last of the points. The beam thus shares its end points with
    // the tops of the posts, and the three pieces meet without a gap.
    beam.AddSweep(ArchSection(thickness), points.subspan(1, points.size() - 2));
    return {post(points.first(2), -halfSpan), post(points.last(2), halfSpan), beam.Build()};
}

/// A strip across the road, whose texture repeats `tiles` times.
MeshPtr PaintMesh(Vector2 size, Vector2 tiles) {
    const float x = size.x / 2;
    const float z = size.y / 2;
    return MeshBuilder()
        .At({0, kPaintLift, 0})
        .AddQuad({-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}, {{0, 0}, tiles})
        .Build();
}

SceneObject& AddSparkles(SceneObject& parent, float width) {
    const ParticleSettings sparkles{.burst = 60,
                                    .area = {width, 3, 0.5f},
                                    .direction = kForward,
                                    .spread = 50,
                                    .lifetime = {0.6f, 1.1f},
                                    .speed = {4, 14},
                                    .drag = 1.5f,
                                    .size = {0.2f, 0.5f},
                                    .colors = {kPassed, kWhite}};
    // Made inactive before the particle system is added, so that the burst does not go off while
    // the gate is being built.
    SceneObject& object = parent.AddChild("Sparkles", {0, 1.6f, 1}).SetActive(false);
    object.Add<ParticleSystem>(sparkles, MakeMaterial({.texture = EffectTextures::Sparkle(), .blend = Blend::Alpha}));
    return object;
}

}  // namespace

MaterialPtr ChequeredMaterial() {
    return Assets::Shared<Material>("Fittings/Chequers", [] {
        // Dark where both coordinates fall in the same half: (0.25, 0.25) is dark and (0.75, 0.25)
        // is white.
        const auto square = [](Vector2 uv) { return (uv.x < 0.5f) == (uv.y < 0.5f) ? Color::Hex(0x232a5c) : kWhite; };
        const auto paint = [square] { return Bitmap::Generate(128, 128, square); };
        return MakeMaterial({.texture = std::make_shared<Texture>(128, 128, paint, kSurfaceTexture)});
    });
}

CheckpointInstant& BuildCheckpointGate(SceneObject& object, float width, float beamClearance) {
    // The object rises by 0.55 along its own up, which also holds on a slope, so a ball that comes
    // back there is 0.05 clear of the road. "Body" is lowered by the same amount to keep the arch
    // and the ring on the ground.
    constexpr float kLift = kBallRadius + 0.05f;
    object.SetPosition(object.Position() + object.Up() * kLift);
    auto& trigger = object.Add<CapsuleCollider>(2.5f, width + 5, CapsuleCollider::Axis::X);
    // With a radius of 2.5 and its centre 2 ahead, the capsule reaches from half a unit before the
    // arch to 4.5 beyond it.
    trigger.SetCenter({0, 0.5f, 2});
    trigger.SetTrigger(true);

    auto& checkpoint = object.Add<CheckpointInstant>();
    checkpoint.spawnPointObject = object.AddChild("Spawn");
    // Both lists follow the order of the submeshes, tube and then feet. Only the first entry
    // differs, so changing from one list to the other recolours the tube and leaves the feet
    // white.
    checkpoint.list_matoff = {Plastic("Waiting", kWaiting), Plastic("White", kWhite)};
    checkpoint.list_maton = {Plastic("Passed", kPassed), Plastic("White", kWhite)};

    SceneObject& body = object.AddChild("Body", {0, -kLift, 0});
    // A camera that followed a ball off the road past a post went into it.
    constexpr float kPostClearance = 0.5f;
    // The posts stand 0.35 outside the road's edge, and their feet have a radius of 0.2 * 1.7 =
    // 0.34, so they just stay off the road.
    const ArchParts arch = ArchInParts(width / 2 + 0.35f, 0.2f);
    checkpoint.mesh = body.Add<MeshRenderer>(arch.left, checkpoint.list_matoff);
    checkpoint.mesh->clearance = kPostClearance;
    auto& right = body.AddChild("Post").Add<MeshRenderer>(arch.right, checkpoint.list_matoff);
    right.clearance = kPostClearance;
    auto& beam = body.AddChild("Beam").Add<MeshRenderer>(arch.beam, checkpoint.list_matoff);
    beam.clearance = beamClearance;
    checkpoint.alike = {&right, &beam};
    checkpoint.par1 = body.AddChild("Ring");
    checkpoint.par2 = AddSparkles(body, width);
    checkpoint.ringInitColor = kWaiting;
    // This material is made for each gate and not shared by name, so that recolouring one ring
    // leaves the others alone.
    checkpoint.bodyRingRenderer = checkpoint.par1->Add<MeshRenderer>(
        PaintMesh({width, 0.8f}, {1, 1}), MakeMaterial({.lit = false, .blend = Blend::Alpha}));
    checkpoint.bodyRingRenderer->castShadows = false;
    return checkpoint;
}

LevelEnd& BuildFinish(SceneObject& object, float width) {
    constexpr float kGateDistance = 2.5f;
    constexpr float kThickness = 0.34f;
    auto& finish = object.Add<LevelEnd>();
    // Whole repeats across, so that no square is cut at the edge: a width of 8 gives 6.67, rounded
    // to 7. A width under 0.6 would round to none.
    const Vector2 tiles(std::round(width / 1.2f), 4);
    object.AddChild("Pad")
        .Add<MeshRenderer>(PaintMesh({width, 2 * kGateDistance}, tiles), ChequeredMaterial())
        .castShadows = false;

    SceneObject& gate = object.AddChild("Gate", {0, 0, -kGateDistance});
    // The section is 2 * pi * 0.34, or about 2.14, around. Dividing 3 by that takes the chequers
    // round three whole times, so that they match at the seam.
    const MeshPtr arch = ArchMesh(width / 2 + 0.5f, kThickness, {3 / (2 * kPi * kThickness), 1.2f});
    gate.AddChild("Arch").Add<MeshRenderer>(arch, std::vector{ChequeredMaterial(), Plastic("Gold", kGold)});
    // The box starts at the arch, goes 2 beyond it and is 12 high, so it also catches a ball that
    // flies over the beam.
    gate.Add<BoxCollider>(Vector3{width + 1, 12, 2}, Vector3{0, 6, 1}).SetTrigger(true);
    gate.Add<LevelGateTrigger>().lvend = finish;
    return finish;
}

}  // namespace orb
