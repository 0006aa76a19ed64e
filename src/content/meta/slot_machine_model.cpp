/*
 * Builds a slot machine out of generated meshes and picture signs, with its own camera.
 * `BuildSlotMachineModel` makes a hidden root, then adds the cabinet, bulbs, reels and lever under
 * it, and hands the moving parts and sounds to the `Slotmachine` component. The meshes share one
 * set of measurements: the camera looks along positive z, so a smaller z is nearer to it, and
 * depths are counted from `kFront`. A single `SignTextures` serves the whole build.
 */
#include "content/meta/slot_machine_model.h"

#include <string>
#include <unordered_map>

#include "content/kit/kit.h"
#include "content/meta/pin_ball/toy_look.h"
#include "engine/anim/animator.h"
#include "engine/assets/mesh_builder.h"
#include "engine/audio/sound_source.h"
#include "engine/render/scene_camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "meta/popups/prizes/slotmachine.h"

namespace orb {
namespace {

using namespace kit;
using pinball::AddShape;
using pinball::Lacquer;
using pinball::Toy;

// Set far off and on a layer of its own. The camera at the end of this file draws that layer
// alone, so whatever is added to the machine must be on it to be seen.
constexpr Vector3 kWorldPlace{0, 0, -1400};
constexpr int kLayer = 21;

// The reels turn about the x axis, and bulge through the cabinet's front.
constexpr float kReelRadius = 1.6f;
// Narrower than the pitch of 1.52, which leaves a gap of 0.12 between neighbouring reels.
constexpr float kReelWidth = 1.4f;
constexpr float kReelPitch = 1.52f;
// The reels come forward to z = -1.6, so they stand 0.75 out of this plane. Changing the radius or
// the front alters how much of them is seen.
constexpr float kFront = -0.85f;
// A reel centred at 1.52 ends at 2.22, which is 0.12 short of the window's side.
constexpr Vector2 kWindow{2.34f, 1.42f};  ///< Half its size.
constexpr float kSide = 3;

// Capsules and cylinders stand along y; this lays them along x.
const Quaternion kAlongX = Euler(0, 0, 90);

/// Four rods round a rect that faces the camera.
void AddFrame(MeshBuilder& mesh, const Vector3& centre, Vector2 half, float radius, int segments = 24) {
    // `half` reaches to the middle of the rods. The extra radius at both ends makes them overlap
    // at the corners: a half height of 1.42 and a radius of 0.16 give a rod of 3.16.
    for (const float side : {-1.0f, 1.0f}) {
        mesh.At(centre + Vector3(side * half.x, 0, 0)).AddCapsule(radius, 2 * (half.y + radius), segments);
        mesh.At(centre + Vector3(0, side * half.y, 0), kAlongX).AddCapsule(radius, 2 * (half.x + radius), segments);
    }
}

/// A box that is rounded where the camera sees it. `face` is the middle of its front.
void AddSlab(MeshBuilder& mesh, const Vector3& face, Vector2 half, float radius) {
    constexpr float kDepth = 2;
    // The rounding is taken out of the given size, so the slab still ends at `half`. The radius
    // must stay below both halves: the trim's base, at 0.32 by 0.3, has just 0.02 left.
    const Vector2 flat = half - radius;
    AddFrame(mesh, face + Vector3(0, 0, radius), flat, radius);
    mesh.At(face + Vector3(0, 0, kDepth / 2)).AddBox(Vector3(2.0f * flat, kDepth));
    // Only the first box reaches the face. This one and the next start a radius behind it and fill
    // out the sides, so that the rods alone form the rounded edge.
    mesh.At(face + Vector3(0, 0, radius + kDepth / 2)).AddBox({2 * half.x, 2 * flat.y, kDepth});
    mesh.AddBox({2 * flat.x, 2 * half.y, kDepth});
}

MeshPtr CabinetMesh() {
    MeshBuilder mesh;
    AddSlab(mesh.Colored(kWhite), {0, -0.6f, kFront}, {kSide, 2.9f}, 0.4f);
    // The head spans y from 2.0 to 3.9 and the body ends at 2.3, so they overlap and leave no
    // slit. The head also stands 0.3 nearer to the camera.
    AddSlab(mesh, {0, 2.95f, kFront - 0.3f}, {kSide - 0.35f, 0.95f}, 0.45f);
    return mesh.Build();
}

MeshPtr TrimMesh() {
    // Rods this thin show no facets with half the segments, which saves a third of the machine's triangles.
    constexpr int kThinSegments = 12;
    MeshBuilder mesh;
    AddFrame(mesh, {0, 0, kFront - 0.05f}, kWindow, 0.16f, kThinSegments);
    AddFrame(mesh, {0, 2.95f, kFront - 0.32f}, {2.15f, 0.55f}, 0.09f, kThinSegments);
    AddFrame(mesh, {0, -2.55f, kFront - 0.05f}, {1.5f, 0.42f}, 0.12f, kThinSegments);
    AddSlab(mesh, {0, -3.6f, kFront - 0.45f}, {kSide + 0.25f, 0.32f}, 0.3f);
    mesh.At({kSide + 0.25f, -0.5f, 0}, kAlongX).AddCylinder(0.45f, 0.7f);
    for (const float side : {-1.0f, 1.0f}) {
        // Turning by 90 degrees one way or the other aims both cones inwards, at the depth where
        // the reels come nearest to the camera.
        mesh.At({side * (kWindow.x + 0.05f), 0, -kReelRadius}, Euler(0, 0, side * 90), {1, 1, 0.5f})
            .AddCone(0.26f, 0.45f);
        mesh.At({side * 2.2f, -2.55f, kFront}, pinball::kFacingCamera).AddTorus(0.3f, 0.08f);
    }
    return mesh.Build();
}

/// The dark of the window, the sign and the tray, and the two coloured knobs.
MeshPtr InlayMesh() {
    MeshBuilder mesh;
    // The plates are 0.04 thick and centred on the surface they cover, so 0.02 stands out. Flush
    // with it, they would flicker against the cabinet.
    mesh.Colored(tone::kNight.ink).At({0, 0, kFront}).AddBox(Vector3(2.0f * kWindow, 0.04f));
    mesh.At({0, -2.55f, kFront}).AddBox({3, 0.84f, 0.04f});
    mesh.Colored(tone::kPurple.dark).At({0, 2.95f, kFront - 0.3f}).AddBox({4.3f, 1.1f, 0.04f});
    mesh.Colored(tone::kBlue.light).At({-2.2f, -2.55f, kFront}).AddSphere(0.26f);
    mesh.Colored(tone::kGreen.light).At({2.2f, -2.55f, kFront}).AddSphere(0.26f);
    return mesh.Build();
}

/// One texture for each picture, however many signs show it: the reels repeat a few pictures many times over.
class SignTextures {
public:
    const TexturePtr& Of(Art art) {
        constexpr int kPixels = 256;
        // A new name inserts an empty pointer, which is then filled in place. References into the
        // map stay valid as it grows, so a returned one holds for as long as this object lives.
        TexturePtr& texture = textures_[art.name];
        if (!texture) {
            texture = Texture::FromSvgAsset(std::string("art/") + art.name + ".svg", kPixels, kPixels, kSpriteTexture);
        }
        return texture;
    }

private:
    std::unordered_map<std::string, TexturePtr> textures_;
};

void AddSign(SceneObject& parent, const TexturePtr& picture, const Vector3& place, float size,
             const Quaternion& turn = {}) {
    parent.AddChild("Sign", place).SetLocalRotation(turn).Add<SpriteRenderer>(picture, Vector2(size));
}

// Coins worth at least 350 show a pile, and 349 still shows one coin. Any kind without a case of
// its own gets the empty star.
Art SignOf(const Slotmachine::Face& face) {
    constexpr int kLargeWin = 350;
    switch (face.kind) {
        case Slotmachine::Kind::Coins: return face.least >= kLargeWin ? icon::kCoinPile : icon::kCoin;
        case Slotmachine::Kind::Ticket: return icon::kTicket;
        case Slotmachine::Kind::Magnets: return icon::kMagnet;
        default: return icon::kStarEmpty;
    }
}

void BuildReels(Slotmachine& machine, SignTextures& signs) {
    // The reels share one drum and one material, so a change to either shows on all of them.
    const MeshPtr drum = MeshBuilder().At({}, kAlongX).AddCylinder(kReelRadius, kReelWidth, 48).Build();
    const MaterialPtr paper =
        MakeMaterial({.color = tone::kCream.light, .emission = Color::Hex(0x594d40), .hazy = false});
    for (int id = 0; id < Slotmachine::kReelCount; ++id) {
        SceneObject& reel =
            AddShape(machine.Object(), "Reel", {static_cast<float>(id - 1) * kReelPitch, 0, 0}, drum, paper);
        for (const auto& face : Slotmachine::kFaces) {
            // A face's value is its angle in degrees. The sign is turned back by that much, so
            // turning the reel forward by the same value brings it to the front: a face at 90
            // faces the camera once the reel is at 90.
            const Quaternion turn = Euler(-face.value, 0, 0);
            // The extra 0.01 lifts the sign off the drum, which would otherwise cut through it.
            AddSign(reel, signs.Of(SignOf(face)), turn * Vector3(0, 0, -kReelRadius - 0.01f), 1.08f, turn);
        }
        machine.slots[id] = reel;
        machine.audio[id] = reel.Add<SoundSource>();
        machine.audio[id]->SetClip(SoundClip::Load("slot_reel"));
        machine.audio[id]->loop = true;
    }
}

// Returns the inner object, not the hinge, so the lever's own rotation starts at zero while the
// hinge keeps the half turn. The rod is centred at half its length, which puts the pivot at its
// foot.
SceneObject& BuildLever(SceneObject& root) {
    constexpr float kLength = 2.5f;
    // Turned about, so that a pull brings it towards the player.
    SceneObject& lever =
        root.AddChild("Hinge", {kSide + 0.5f, -0.5f, 0}).SetLocalRotation(Euler(0, 180, 0)).AddChild("Lever");
    AddShape(lever, "Rod", {0, kLength / 2, 0}, Toy(MeshBuilder().AddCapsule(0.1f, kLength).Build()), Lacquer(kWhite));
    AddShape(lever, "Knob", {0, kLength, 0}, Toy(MeshBuilder().AddSphere(0.4f).Build()), Lacquer(tone::kBlue.base));
    return lever;
}

/// Two strings of bulbs over and under the window, lit in turn.
void BuildBulbs(SceneObject& root) {
    constexpr int kPerRow = 9;
    constexpr float kBeat = 0.35f;
    auto& animator = root.Add<Animator>();
    animator.unscaled = true;
    // The last key is at 0.35 s. Without the longer length the loop would restart there, and the
    // second state would get no time.
    AnimationClip& blink = animator.State("Blink").LastAtLeast(2 * kBeat).Looping();
    for (const int string : {0, 1}) {
        MeshBuilder bulbs;
        // The first string takes bulbs 0, 2, 4, 6 and 8 of a row and the second takes 1, 3, 5 and
        // 7. Bulb 0 is four steps from the middle, at x = -2.32.
        for (int i = string; i < kPerRow; i += 2) {
            const int fromMiddle = i - kPerRow / 2;
            const float x = 0.58f * static_cast<float>(fromMiddle);
            for (const float y : {-1.83f, 1.8f}) bulbs.At({x, y, kFront}).AddSphere(0.12f, 12);
        }
        // Each string needs a material of its own, since lighting works by changing its colour.
        // The lambda holds a copy of the pointer, because it runs long after this function has
        // returned.
        const MaterialPtr glass = MakeMaterial({.lit = false, .hazy = false});
        AddShape(root, "Bulbs", {}, bulbs.Build(), glass);
        const auto light = [glass](bool isLit) { glass->color = isLit ? kWhite : tone::kGold.base; };
        blink.Track<bool>(&root, light, {{0, string == 0}, {kBeat, string != 0}});
    }
}

void BuildCabinet(SceneObject& root, SignTextures& signs) {
    AddShape(root, "Cabinet", {}, Toy(CabinetMesh(), 0.07f), Lacquer(tone::kRed.base));
    AddShape(root, "Trim", {}, Toy(TrimMesh()), Lacquer(tone::kGold.base));
    AddShape(root, "Inlay", {}, InlayMesh(), MakeMaterial({.lit = false, .hazy = false}));
    AddSign(root, signs.Of(icon::kCrown), {0, 3.3f, kFront - 0.5f}, 1.8f);
    for (const float side : {-1.0f, 1.0f}) {
        AddSign(root, signs.Of(icon::kStar), {side * 1.45f, 2.95f, kFront - 0.4f}, 0.85f);
        AddSign(root, signs.Of(icon::kCoinPile), {side * 0.5f, -2.55f, kFront - 0.07f + side * 0.01f}, 0.95f);
    }
}

}  // namespace

Slotmachine& BuildSlotMachineModel() {
    SceneObject& root = Scene::Create("Slotmachine");
    root.SetActive(false).SetLayer(kLayer).SetPosition(kWorldPlace);
    auto& machine = root.Add<Slotmachine>();
    // Passed to both builders, so a picture used on the cabinet and on a reel is loaded once.
    SignTextures signs;
    BuildCabinet(root, signs);
    BuildBulbs(root);
    BuildReels(machine, signs);
    machine.obj = BuildLever(root);
    machine.leverSound = SoundClip::Load("slot_lever");
    machine.stopSound = SoundClip::Load("slot_stop");
    // The camera stands 2.6 to the side and turns back by 7 degrees, which over 20 units is about
    // 2.46, so it looks close to the machine's middle. The machine lies well between the clip
    // planes at 5 and 40. The background has no alpha, so the machine can be drawn over other
    // things.
    machine.camera = root.AddChild("Camera", {2.6f, 0.1f, -20})
                         .SetLocalRotation(Euler(0, -7, 0))
                         .Add<SceneCamera>(CameraSettings{.fieldOfView = 26.5f,
                                                          .nearClip = 5,
                                                          .farClip = 40,
                                                          .cullingMask = LayerBits::Of({kLayer}),
                                                          .clear = CameraClear::SolidColor,
                                                          .backgroundColor = kBlack.WithAlpha(0),
                                                          .shadows = false});
    return machine;
}

}  // namespace orb
