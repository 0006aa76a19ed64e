/*
 * Builds a small pinball cabinet from generated meshes and simple colliders, far from the maps and
 * on a layer of its own, with a camera that sees nothing else. `BuildBoard` makes the ball first,
 * since the bumpers and paddles are then stored in its `PinBall` component, and gives the struck
 * pieces tags to tell them apart. Play happens in the plane z = 0: the camera looks along +z, so a
 * smaller z is nearer to the eye. `Project`, `TargetSign` and `PaddleSign` share the board's
 * measures, which lets an overlay line up with the picture.
 */
#include "content/meta/pin_ball/board.h"

#include "content/meta/pin_ball/toy_look.h"
#include "engine/anim/animator.h"
#include "engine/assets/mesh_builder.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/scene_camera.h"
#include "engine/scene/scene_object.h"
#include "meta/popups/pin_ball/pin_ball.h"

namespace orb::pinball {
namespace {

using namespace kit;

/// Beyond the reach of every map and of the play camera.
constexpr Vector3 kWorldPlace{0, 0, -1200};
// Shared by the board and the culling mask of its camera; if the two differed, the picture would
// be empty.
constexpr int kLayer = 20;

// Relative to the board, like the points given to `Project`. The camera is not turned, and
// `Project` counts on that.
constexpr Vector3 kEye{0, 1.75f, -22};
constexpr float kFieldOfView = 33;

constexpr float kHalfWidth = 4.75f;
constexpr float kTop = 7.85f;
constexpr float kBottom = -2;
constexpr float kCornerRadius = 0.9f;
constexpr float kRimRadius = 0.2f;
constexpr float kBackDepth = 0.45f;
// The targets divide the full width evenly: with five tags each is 9.5 / 5 = 1.9 wide.
constexpr float kTargetWidth = 2 * kHalfWidth / PinBall::kTargetTags.size();
constexpr float kTargetHeight = 1.35f;

constexpr Vector3 poscur{2, 7, 0};
constexpr float kBallRadius = 0.33f;
// Half the width of the ball's swing before it drops. Its edge reaches 3.9 + 0.33 = 4.23, short of
// the walls at 4.55.
constexpr float kSweep = 3.9f;

// Every gap between these, the paddles and the walls is wider than the ball.
constexpr float kPegRadius = 0.15f;
// In the top row the gap is 1.65 - 2 * 0.15 = 1.35, against a ball 0.66 across. Check a moved peg
// against all its neighbours, or the ball may get stuck.
constexpr Vector2 kPegs[] = {{-3.3f, 5.7f}, {-1.65f, 5.7f}, {0, 5.7f},       {1.65f, 5.7f}, {3.3f, 5.7f},
                             {0, 4.1f},     {-3.6f, 4.3f},  {3.6f, 4.3f},    {-1.9f, 1.7f}, {1.9f, 1.7f},
                             {-3.6f, 0.5f}, {3.6f, 0.5f},   {-1.15f, 0.55f}, {1.15f, 0.55f}};
constexpr float kBumperRadius = 0.62f;
// In the order of `PinBall::kBumperTags`. The last is also the centre of the rings on the back.
constexpr Vector2 kBumpers[] = {{-1.8f, 3.9f}, {1.8f, 3.9f}, {0, 2.2f}};
constexpr Vector2 kPaddlePlace{4.05f, 2.55f};
constexpr float kPaddleLength = 2;
constexpr float kPaddleSlope = 28;

// `Maximum` lets the livelier of two touching surfaces decide: the ball has 0.3 and a bumper 0.92,
// so it bounces with 0.92.
PhysicsMaterial Bouncy(float bounciness) {
    return {.friction = 0.05f, .bounciness = bounciness, .bounceCombine = PhysicsMaterial::Combine::Maximum};
}

/// Clockwise round the playing field, from the middle of its top.
Profile Outline() {
    const Vector2 high{kHalfWidth - kCornerRadius, kTop - kCornerRadius};
    const Vector2 low{-high.x, kBottom + kCornerRadius};
    Profile outline{{0, kTop}};
    float angle = 0;
    // The corners are arcs of a quarter turn each, and the straight sides arise by joining the end
    // of one to the start of the next.
    for (const Vector2& centre : {high, Vector2(high.x, low.y), low, Vector2(low.x, high.y)}) {
        for (const Vector2& point : Arc(centre, kCornerRadius, angle, angle + 90, 6)) outline.push_back(point);
        angle += 90;
    }
    // Repeating the first point closes the loop, which the rim needs to have no gap.
    outline.push_back(outline.front());
    return outline;
}

/// The back of the cabinet, shaded from top to bottom, with a lit pocket for each target.
MeshPtr BackMesh() {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> fan;
    for (const Vector2& point : Outline()) {
        const Color shade = Lerp(tone::kNight.ink, tone::kPurple.base, InverseLerp(kBottom, kTop, point.y));
        const auto index = static_cast<uint32_t>(vertices.size());
        vertices.push_back({.position = Vector3(point * Vector2(1.02f, 1), kBackDepth), .color = ToColor32(shade)});
        // All triangles share the first point, which fills the shape correctly because the outline
        // is convex. They start with the third point, the first that has two before it.
        if (index >= 2) fan.insert(fan.end(), {0, index - 1, index});
    }
    MeshBuilder back;
    back.AddTriangles(vertices, fan);

    constexpr float kRingSpacing = 0.85f;
    back.Colored(Lerp(tone::kNight.ink, tone::kPurple.light, 0.55f));
    // Rings of radius 1.7 and 2.55 round the lowest bumper, pressed nearly flat.
    for (int ring = 2; ring <= 3; ++ring) {
        back.At(Vector3(kBumpers[2], kBackDepth), kFacingCamera, {1, 0.1f, 1})
            .AddTorus(ring * kRingSpacing, 0.03f, 48, 4);
    }

    constexpr Tone kPockets[] = {tone::kPink, tone::kTeal, tone::kBlue, tone::kTeal, tone::kPink};
    for (int id = 0; id < std::ssize(kPockets); ++id) {
        // Slightly nearer to the camera than the back, so that the two surfaces don't flicker
        // through each other.
        const Vector3 place{TargetSign(id).x, kBottom + kTargetHeight / 2 + 0.12f, kBackDepth - 0.02f};
        back.At(place).Colored(kPockets[id].base).AddBox({kTargetWidth - 0.12f, kTargetHeight - 0.24f, 0.01f});
    }
    return back.Build();
}

MeshPtr RimMesh() {
    const Profile outline = Outline();
    std::vector<Matrix4> path;
    for (size_t i = 0; i < outline.size(); ++i) {
        // The direction at a point runs from its neighbour before to the one after. The first and
        // last points have just one neighbour, but both lie on the flat top, so their directions
        // agree and the ends of the tube meet.
        const Vector2 along = outline[std::min(i + 1, outline.size() - 1)] - outline[i ? i - 1 : 0];
        path.push_back(Compose(Vector3(outline[i], 0), LookRotation(normalize(Vector3(along, 0)), -kForward)));
    }
    return MeshBuilder().AddSweep(Arc({}, kRimRadius, 0, 360, 12), path).Build();
}

/// The ring of light on the back, round a peg or a bumper.
void AddHalo(SceneObject& piece, float radius, const MaterialPtr& glow) {
    const MeshPtr disc = MeshBuilder().At({}, kFacingCamera).AddCylinder(radius, 0.01f).Build();
    AddShape(piece, "Halo", {0, 0, kBackDepth - 0.03f}, disc, glow);
}

void BuildCabinet(SceneObject& root) {
    AddShape(root, "Back", {}, BackMesh(), MakeMaterial({.lit = false, .hazy = false, .doubleSided = true}));
    AddShape(root, "Rim", {}, Toy(RimMesh()), Lacquer(tone::kGold.base));

    // Thick walls are harder for a fast ball to pass through in one step. Their centres are moved
    // out by half the thickness, so the inner faces stay at 4.75 - 0.2 = 4.55, on the inner edge
    // of the rim. There is no floor, as the ball must fall into the targets.
    constexpr float kThickness = 4;
    constexpr float kWall = kHalfWidth - kRimRadius + kThickness / 2;
    SceneObject& walls = root.AddChild("Walls");
    for (const float x : {-kWall, kWall}) {
        walls.Add<BoxCollider>(Vector3(kThickness, 30, kThickness), Vector3(x, 0, 0)).material = Bouncy(0.5f);
    }
    walls.Add<BoxCollider>(Vector3(30, kThickness, kThickness), Vector3(0, kTop - kRimRadius + kThickness / 2, 0));
}

void BuildPegs(SceneObject& root, const MaterialPtr& glow) {
    const MeshPtr pin = Toy(MeshBuilder().At({}, kFacingCamera).AddCapsule(kPegRadius, 0.5f, 16).Build());
    const MaterialPtr paint = Lacquer(tone::kGold.base);
    for (const Vector2& place : kPegs) {
        SceneObject& peg = AddShape(root, "Peg", Vector3(place, 0), pin, paint);
        peg.tag = PinBall::kPegTag;
        peg.Add<SphereCollider>(kPegRadius).material = Bouncy(0.55f);
        AddHalo(peg, 2 * kPegRadius, glow);
    }
}

void BuildBumpers(SceneObject& root, PinBall& ball, const MaterialPtr& glow) {
    // Dome and band are made 0.1 smaller than the collider, and the band's own thickness of 0.1
    // brings the visible edge back out to 0.62.
    const MeshPtr dome = Toy(MeshBuilder().At({}, {}, {1, 1, 0.7f}).AddSphere(kBumperRadius - 0.1f).Build());
    const MeshPtr band = Toy(MeshBuilder().At({}, kFacingCamera).AddTorus(kBumperRadius - 0.1f, 0.1f).Build());
    ball.colorCur = tone::kPink.base;
    ball.ColorColision = tone::kGold.light;
    for (size_t i = 0; i < ball.bumpers.size(); ++i) {
        SceneObject& bumper = AddShape(root, "Bumper", Vector3(kBumpers[i], 0), dome, Lacquer(ball.colorCur));
        bumper.tag = PinBall::kBumperTags[i];
        bumper.Add<SphereCollider>(kBumperRadius).material = Bouncy(0.92f);
        ball.bumpers[i] = bumper.Require<MeshRenderer>();
        AddShape(bumper, "Band", {}, band, Lacquer(kWhite));
        AddHalo(bumper, 1.4f * kBumperRadius, glow);
    }
}

/// It slopes down from a wall, and swells at a hit.
Animator& BuildPaddle(SceneObject& root, float side, std::string_view tag, const Tone& tone) {
    constexpr float kRadius = 0.2f;
    SceneObject& paddle = root.AddChild("Paddle", {side * kPaddlePlace.x, kPaddlePlace.y, 0});
    paddle.SetLocalRotation(Euler(0, 0, side * kPaddleSlope)).tag = tag;
    paddle.Add<CapsuleCollider>(kRadius, kPaddleLength, CapsuleCollider::Axis::X).material = Bouncy(0.7f);

    const MeshPtr rod =
        Toy(MeshBuilder().At({}, Euler(0, 0, 90)).AddCapsule(kRadius, kPaddleLength - 0.3f, 16).Build());
    // The rod is 0.3 shorter than the collider and moved 0.15 inwards, so the inner ends agree:
    // 0.15 + 1.7 / 2 = 1. The swelling scales only this child, and the collider keeps its size.
    SceneObject& look = AddShape(paddle, "Rod", {-side * 0.15f, 0, 0}, rod, Lacquer(tone.base));
    auto& hit = look.Add<Animator>();
    // Otherwise the paddle would swell whenever the board is shown, without a hit.
    hit.playOnEnable = false;
    hit.State("Hit").Stretch(look, {{0, {1, 1.8f, 1.8f}}, {0.25f, kOne}});
    return hit;
}

/// The triggers reach well below the board, so that no ball gets past them.
void BuildTargets(SceneObject& root) {
    constexpr float kRadius = 0.09f;
    constexpr float kDepth = 4;
    const MeshPtr post = Toy(MeshBuilder().AddCapsule(kRadius, kTargetHeight, 12).Build());
    const MaterialPtr paint = Lacquer(tone::kGold.base);
    for (int id = 0; id < std::ssize(PinBall::kTargetTags); ++id) {
        const float x = TargetSign(id).x;
        // The box is centred at -3.65 and 4 deep, so it spans -5.65 to -1.65: its top lies 0.35
        // above the board's bottom.
        SceneObject& target = root.AddChild("Target", {x, kBottom + 0.35f - kDepth / 2, 0});
        target.tag = PinBall::kTargetTags[id];
        target.Add<BoxCollider>(Vector3(kTargetWidth, kDepth, 1)).SetTrigger(true);
        // A divider stands at the left edge of its target. The first target has the wall there and
        // needs none.
        if (id == 0) continue;
        SceneObject& divider =
            AddShape(root, "Divider", {x - kTargetWidth / 2, kBottom + kTargetHeight / 2, 0}, post, paint);
        divider.Add<CapsuleCollider>(kRadius, kTargetHeight).material = Bouncy(0.4f);
    }
}

PinBall& BuildBall(SceneObject& root) {
    SceneObject& object =
        AddShape(root, "Ball", poscur, Toy(MeshBuilder().AddSphere(kBallRadius).Build()), Lacquer(kWhite));
    auto& ball = object.Add<PinBall>();
    ball.mesh = object.Require<MeshRenderer>();
    ball.collider = object.Add<SphereCollider>(kBallRadius);
    ball.collider->material = Bouncy(0.3f);
    ball.ballbody = object.Add<RigidBody>();
    // Keeps the ball in the plane of the pegs, where a hit could otherwise push it out towards the
    // camera.
    ball.ballbody->freezePosition.z = true;
    // The ball starts out carried by the "Hold" animation, so physics must not move it until it is
    // let go.
    ball.ballbody->SetKinematic(true);
    ball.hitSound = SoundClip::Load("peg");
    ball.prizeSound = SoundClip::Load("unlock");

    constexpr float kSweepSeconds = 3;
    // The arcsine shifts the wave so that turn 0 gives x = 2, the ball's place in `poscur`. It
    // thus sets off without a jump, and after a whole turn is back there for the next loop.
    const auto carry = [&object](float turn) {
        object.SetLocalPosition({kSweep * std::sin(std::asin(poscur.x / kSweep) + 2 * kPi * turn), poscur.y, 0});
    };
    ball.anim = object.Add<Animator>();
    ball.anim->State("Hold").Track<float>(&object, carry, {{0, 0}, {kSweepSeconds, 1, Ease::Linear}}).Looping();
    return ball;
}

}  // namespace

PinBall& BuildBoard(SceneObject& root) {
    // Inactive from the start, so the board stays out of play until it is switched on.
    root.SetActive(false).SetLayer(kLayer).SetPosition(kWorldPlace);
    const MaterialPtr glow =
        MakeMaterial({.color = kWhite.WithAlpha(0.13f), .lit = false, .hazy = false, .blend = Blend::Alpha});
    PinBall& ball = BuildBall(root);
    BuildCabinet(root);
    BuildPegs(root, glow);
    BuildBumpers(root, ball, glow);
    ball.rwL.paddle = BuildPaddle(root, -1, PinBall::kLeftBarTag, kLeftTone);
    ball.rwR.paddle = BuildPaddle(root, 1, PinBall::kRightBarTag, kRightTone);
    BuildTargets(root);
    return ball;
}

SceneCamera& BuildCamera(SceneObject& root) {
    return root.AddChild("Camera", kEye)
        .Add<SceneCamera>(CameraSettings{.fieldOfView = kFieldOfView,
                                         .nearClip = 5,
                                         .farClip = 40,
                                         .cullingMask = LayerBits::Of({kLayer}),
                                         .clear = CameraClear::SolidColor,
                                         .backgroundColor = kBlack.WithAlpha(0),
                                         .shadows = false});
}

Vector2 Project(const Vector3& point) {
    const Vector3 seen = point - kEye;
    return Vector2(seen) / (2 * seen.z * std::tan(glm::radians(kFieldOfView / 2)));
}

// The middle of a target's pocket. The pockets, triggers and dividers take their x from here, so
// they move together. With five targets, id 0 gives x = -3.8 and id 2 gives 0.
Vector3 TargetSign(int id) {
    return {(static_cast<float>(id) + 0.5f) * kTargetWidth - kHalfWidth, kBottom + kTargetHeight / 2, 0};
}

// A spot below the paddle on that side, with the same -1 or 1 as in `BuildPaddle`: for the right
// one (4, 1.8).
Vector3 PaddleSign(float side) {
    return {side * (kPaddlePlace.x - 0.05f), kPaddlePlace.y - 0.75f, 0};
}

}  // namespace orb::pinball
