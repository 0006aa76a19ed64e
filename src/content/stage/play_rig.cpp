/*
 * Creates the objects of one run and links their components. The ball's collider and body are on
 * one object and its look is on another, the model, which carries the skin under its rotation
 * parent. Camera, model and ball refer to each other directly, and the confetti hangs from the
 * camera rig and is handed to the `Game`. The result is a set of references to what was built.
 */
#include "content/stage/play_rig.h"

#include <glm/common.hpp>

#include "engine/assets/primitives.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/scene_camera.h"
#include "engine/render/texture.h"
#include "play/ball/ball_behaviour.h"
#include "play/ball/ball_rolv.h"
#include "play/camera/orbit_camera.h"
#include "play/config_params.h"
#include "play/layers.h"
#include "play/run/game.h"
#include "play/touch/touch_handler.h"

namespace orb {
namespace {

constexpr float kMagnetReach = 4;

/// Coloured panels that swirl from pole to pole between white seams, so that it is seen to roll about any axis.
Color SwirlAt(Vector2 uv) {
    constexpr Color kPanels[] = {Color::Hex(0xff2f6d), Color::Hex(0xffd21f), Color::Hex(0x1f8bff)};
    // Six stripes go round the ball, slanted by the share of `uv.y`. Since six is a multiple of
    // the three colours, the pattern also closes where `uv.x` wraps. At (0.5, 0.5) the place is
    // 0.725 * 6 = 4.35, which is stripe 4 and so the second colour.
    const float place = Repeat(uv.x + uv.y * 0.45f, 1) * 6;
    // Zero on a seam and at most 0.5 in the middle of a stripe. The sine makes up for stripes that
    // narrow towards the poles: the seams keep about the same width there, and the poles
    // themselves come out white.
    const float fromSeam = (0.5f - std::abs(Repeat(place, 1) - 0.5f)) * std::sin(uv.y * kPi);
    return Lerp(kWhite, kPanels[static_cast<int>(place) % 3], glm::smoothstep(0.05f, 0.075f, fromSeam));
}

BallBehaviour& BuildBall() {
    SceneObject& object = Scene::Create("TheBall", kUp).SetLayer(layer::kBall);
    object.Add<SphereCollider>(kBallRadius).material = {.friction = 1.4f, .bounciness = 0.2f};
    object.Add<RigidBody>();

    auto& ball = object.Add<BallBehaviour>();
    // A layer may be in several masks. The moving floor is terrain and also sounds like floor,
    // while an obstacle sounds like floor without being terrain.
    ball.terrainLayers = LayerBits::Of({layer::kFloor, layer::kPipe, layer::kMovingFloor});
    ball.obstaclesLayers = LayerBits::Of({layer::kObstacle});
    ball.noVerticalCameraLayers = LayerBits::Of({layer::kMovingFloor, layer::kObstacle});
    ball.soundRollFloorLayers = LayerBits::Of({layer::kFloor, layer::kMovingFloor, layer::kObstacle});
    ball.soundRollPipeLayers = LayerBits::Of({layer::kPipe});
    return ball;
}

BallRolv& BuildModel(BallBehaviour& ball) {
    // An object of its own and not a child of the ball, so it does not inherit the spin of the
    // physics body. The pickup anchor is likewise kept beside the rotation parent, not under it.
    SceneObject& object = Scene::Create("BallRolv", kUp);
    auto& model = object.Add<BallRolv>();
    model.ball = ball;
    ball.ballRolv = model;
    model.rotationParent = object.AddChild("RotationParent");
    model.childPPP = object.AddChild("PickupAnchor");

    // Starts switched off. Its body is kinematic, so gravity and collisions do not carry the
    // trigger away from the model.
    model.box_magnet = object.AddChild("MagnetReach").SetActive(false);
    model.box_magnet->tag = tag::kMagnet;
    model.box_magnet->Add<SphereCollider>(kMagnetReach).SetTrigger(true);
    model.box_magnet->Add<RigidBody>().SetKinematic(true);
    return model;
}

SceneObject& BuildSkin(SceneObject& parent) {
    const auto paint = [] { return Bitmap::Generate(512, 256, SwirlAt); };
    const auto texture = std::make_shared<Texture>(512, 256, paint, kSurfaceTexture);
    // The scale is the ball's diameter, which fits a sphere primitive that is one unit across.
    SceneObject& skin = parent.AddChild("Skin").SetLocalScale(Vector3(2 * kBallRadius));
    skin.Add<MeshRenderer>(Primitives::Sphere(), MakeMaterial({.texture = texture, .gloss = 1}));
    return skin;
}

OrbitCamera& BuildCamera(BallBehaviour& ball, float fieldOfView) {
    auto& rig = Scene::Create("Z Camera").Add<OrbitCamera>();
    rig.target = ball.Object();
    rig.camera = rig.Object().AddChild("Camera").Add<SceneCamera>(CameraSettings{.fieldOfView = fieldOfView});
    return rig;
}

/// It hangs from the camera rig, whose ball is about four units ahead. It goes where the rig goes, or a camera
/// that follows a ball rolling on past the finish would fly into the cloud and see each piece screen-sized.
ParticleSystem& BuildConfetti(SceneObject& rig) {
    const ParticleSettings confetti{
        .duration = 0.9f,
        .burst = 110,
        .rate = 110,
        .area = {2.5f, 0.2f, 1},
        .spread = 34,
        .lifetime = {2, 3.2f},
        .speed = {7, 15},
        .gravity = {0, -6, 0},
        .drag = 1.5f,
        .size = {0.13f, 0.22f},
        .aspect = 1.6f,
        .rotation = {0, 360},
        .spin = {-260, 260},
        .flutter = {1, 3},
        .colors = {Color::Hex(0xff3d7f), Color::Hex(0xffd21f), Color::Hex(0x22d37a), Color::Hex(0x2f9bff), kWhite},
    };
    auto& particles =
        rig.AddChild("Confetti", {0, -1.5f, 6}).Add<ParticleSystem>(confetti, MakeMaterial({.blend = Blend::Alpha}));
    // Held back until it is told to play; otherwise it would go off as the scene starts.
    particles.playOnEnable = false;
    particles.movesWithObject = true;
    return particles;
}

}  // namespace

PlayRig BuildPlayRig(float fieldOfView, SceneObject* gameObject) {
    // In this order each sees the other's work of the same frame: touch, then ball, then model and camera.
    SceneObject& manager = Scene::Create("MainManager");
    manager.Add<ConfigParams>();
    auto& touch = manager.Add<TouchHandler>();
    // The steps also depend on each other: the model and the camera need the ball, the confetti
    // needs the camera rig, and the skin needs the rotation parent that `BuildModel` sets.
    BallBehaviour& ball = BuildBall();
    BallRolv& model = BuildModel(ball);
    OrbitCamera& camera = BuildCamera(ball, fieldOfView);

    auto& game = (gameObject ? *gameObject : Scene::Create("_GAME_")).Add<Game>();
    game.par_win = BuildConfetti(camera.Object());
    return {game, ball, model, camera, touch, BuildSkin(*model.rotationParent)};
}

}  // namespace orb
