/*
 * Builds the fittings that stand on or beside the road: ball spawners, start and finish, button,
 * checkpoints, camera zone and islet. A PieceTemplates method makes a controller with NewPiece,
 * hangs child parts on it in the materials of `look`, and stores in the controller's fields the
 * parts that it works with later. Spawners get a Template in place of a finished ball, so the ball
 * is put together only when that template is instantiated. A finish with buttons also gets a
 * FinishBar, which polls the LevelEnd on the same object every frame.
 */
#include <utility>

#include "content/courses/arena/piece_templates.h"
#include "content/courses/scenery.h"
#include "content/stage/course_fittings.h"
#include "content/stage/surfaces.h"
#include "engine/assets/mesh_builder.h"
#include "engine/assets/primitives.h"
#include "engine/audio/sound_clip.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "level/spawners/bullet_ball.h"
#include "level/spawners/rolling_ball.h"
#include "play/course/check_point_on_contact.h"
#include "play/course/checkpoint_instant.h"
#include "play/course/collision_sound_emitter.h"
#include "play/course/level_end.h"
#include "play/course/level_finish_activator.h"
#include "play/layers.h"
#include "play/run/markers.h"

namespace orb::arena {
namespace {

// Painted rings lie this far above their piece's origin, so that they do not flicker against a
// floor at that height.
constexpr float kPaintLift = 0.012f;

/// Keeps the ball from a finish that is not open yet. It bears a lamp for each button of the course, lit in the
/// button's own colours as that is pressed, so that the player sees why it is shut and how much is left to do.
class FinishBar final : public Component {
public:
    Ref<SceneObject> bar;
    // Lit from the first on, by the number of buttons pressed and not by which ones.
    std::vector<Ref<MeshRenderer>> lamps;
    MaterialPtr unlit, lit;

    void OnFrame() override {
        const LevelEnd& finish = Object().Require<LevelEnd>();
        bar->SetActive(!finish.isActive);
        // With 3 lamps and 2 activators left, 1 is pressed: lamp 0 is lit and the other two are
        // not. This counts right only if there are as many lamps as the finish has activators.
        const auto pressed = std::ssize(lamps) - finish.ActivatorsLeft();
        // Stores the new count and compares the old one, so materials are set only on a change.
        // The start value of -1 makes a count of 0 paint the lamps once as well.
        if (std::exchange(shown_, pressed) == pressed) return;
        for (int i = 0; i < std::ssize(lamps); ++i) lamps[i]->materials = {i < pressed ? lit : unlit};
    }

private:
    std::ptrdiff_t shown_ = -1;  ///< How many lamps are lit now; none is painted yet.
};

/// A lamp like a button seen from the front: a cap in a collar, studded on the bar's face towards the ball.
Ref<MeshRenderer> AddLamp(Component& finish, SceneObject& bar, const ArenaLook& look, Vector3 place) {
    const auto stud = [&](const char* name, const MaterialPtr& material, Vector3 size) -> SceneObject& {
        SceneObject& part = AddPart(finish, name, Primitives::Sphere(), {material});
        // The part is made under the finish and then moved under the bar, so `place` is measured
        // from the bar's middle.
        part.SetParent(&bar, Keep::LocalPose);
        return part.SetLocalPosition(place).SetLocalScale(size);
    };
    // Both spheres are flattened at the same place. The lamp is narrower but deeper, 0.45 against
    // 0.12, so it stands out through the collar.
    stud("Lamp Collar", look.moverTrim, {0.95f, 0.95f, 0.12f});
    return stud("Lamp", look.gold, {0.6f, 0.6f, 0.45f}).Require<MeshRenderer>();
}

MeshPtr PaintedRing(float inner, float outer) {
    return MeshBuilder().AddLathe({{inner, kPaintLift}, {outer, kPaintLift}}, 40).Build();
}

/// A barrel that is open towards z, and the collar round its mouth.
MeshPtr BarrelMesh() {
    // Built once and shared by all barrels. The lathe's axis is turned from y to z; the first
    // profile is the bore, closed at -0.6, and the second is the outer shell with its rounded
    // back. The collar is a submesh of its own so that it can have another colour.
    static const MeshPtr mesh = MeshBuilder()
                                    .At(kZero, Euler(90, 0, 0))
                                    .AddLathe({{0, -0.6f}, {0.55f, -0.6f}, {0.55f, 0.6f}}, 16)
                                    .AddLathe({{0.7f, 0.6f}, {0.76f, -0.6f}, {0.55f, -1}, {0, -1.15f}}, 16)
                                    .InSubmesh(1)
                                    .At({0, 0, 0.6f}, Euler(90, 0, 0))
                                    .AddTorus(0.66f, 0.14f, 16, 6)
                                    .Build();
    return mesh;
}

SceneObject& AddBarrel(Component& piece, const ArenaLook& look) {
    // The materials go by submesh: the barrel first, then the collar.
    return AddPart(piece, "Barrel", BarrelMesh(), {look.moverTrim, look.hazard});
}

// Gives bullets and boulders the same mesh, collider, layer and mass, and returns the body so that
// the caller can change what differs.
RigidBody& BuildHeavyBall(SceneObject& ball, const MaterialPtr& material) {
    static const MeshPtr mesh = MeshBuilder().AddSphere(0.5f, 16).Build();
    ball.SetLayer(layer::kObstacle).Add<MeshRenderer>(mesh, material);
    ball.Add<SphereCollider>();
    auto& body = ball.Add<RigidBody>();
    body.mass = 12;
    return body;
}

Template BulletTemplate(const ArenaLook& look) {
    // Captures the material alone, so the template does not need `look` to outlive it.
    return {"Bullet", [material = look.hazard](SceneObject& bullet) {
                // Without gravity the bullet does not sink on its way across the road.
                BuildHeavyBall(bullet.SetLocalScale(Vector3(0.9f)), material).useGravity = false;
                bullet.Add<BulletBall>().soundCollision = SoundClip::Load("hit_object");
            }};
}

Template BoulderTemplate(const ArenaLook& look) {
    return {"Boulder", [material = look.hazardStripes](SceneObject& boulder) {
                BuildHeavyBall(boulder, material);
                boulder.Require<MeshRenderer>().castShadows = false;
                boulder.Add<RollingBall>();
                boulder.Add<CollisionSoundEmitter>().sound = SoundClip::Load("hit_object");
            }};
}

}  // namespace

ControllerBulletBallSpawner& PieceTemplates::Turret() const {
    auto& turret = NewPiece<ControllerBulletBallSpawner>("Turret");
    turret.bulletBall = BulletTemplate(look);
    AddBarrel(turret, look);
    return turret;
}

ControllerBulletBallSpawner2& PieceTemplates::Cannon() const {
    auto& cannon = NewPiece<ControllerBulletBallSpawner2>("Cannon");
    cannon.bulletBall = BulletTemplate(look);
    cannon.spawner = cannon.Object().AddChild("spawner");
    cannon.receiver = cannon.Object().AddChild("receiver");
    cannon.startPortal = AddBarrel(cannon, look);
    // Turned to face back towards the first barrel. Keep::LocalPose then preserves that turn under
    // the receiver, and the barrel goes wherever the receiver is put.
    cannon.endPortal = AddBarrel(cannon, look).SetLocalRotation(Euler(0, 180, 0));
    cannon.endPortal->SetParent(cannon.receiver.Get(), Keep::LocalPose);
    return cannon;
}

ControllerRollingBallSpawner& PieceTemplates::BoulderSpawner() const {
    auto& spawner = NewPiece<ControllerRollingBallSpawner>("Boulder Spawner");
    spawner.rollingBall = BoulderTemplate(look);
    // Wears the same stripes as the boulders that the template makes.
    spawner.ballDummy = AddPart(spawner, "dummy", Primitives::Sphere(), {look.hazardStripes});
    AddBarrel(spawner, look);
    return spawner;
}

ControllerLevelStart& PieceTemplates::Start() const {
    auto& start = NewPiece<ControllerLevelStart>("Level Start");
    start.Object().Add<LevelStart>();
    AddPart(start, "Pad", PaintedRing(1.15f, 1.4f), {look.trim});
    return start;
}

ControllerBallSpawnPoint& PieceTemplates::BallSpawnPoint() const {
    auto& point = NewPiece<ControllerBallSpawnPoint>("Ball Spawn Point");
    AddPart(point, "Mark", PaintedRing(0.75f, 0.85f), {look.trim});
    return point;
}

ControllerLevelEnd& PieceTemplates::Finish(float width, int buttons) const {
    constexpr float kLampSpacing = 1.15f;
    auto& finish = NewPiece<ControllerLevelEnd>("Level Finish", layer::kObstacle);
    BuildFinish(finish.Object(), width);
    // With no buttons to press there is nothing to wait for, so the finish has no bar. This also
    // keeps the division by `buttons` below from meeting a zero.
    if (buttons == 0) return finish;

    const Vector3 size(width + 0.6f, 1.1f, 0.3f);
    SceneObject& bar = AddSolidPart(finish, "Bar", MeshBuilder().AddBox(size).Build(), {look.gold});
    // A ball that came at it on a slant was thrown off the side of the road, just short of the finish.
    bar.Require<Collider>().material = kDeadSlick;
    // BuildFinish must have run, since the bar is placed from its "Gate" child. Half the height is
    // added to rest the bar's foot at the gate's origin, and it stands 0.3 in front, on the side
    // the ball comes from.
    bar.SetLocalPosition(finish.Object().FindChild("Gate")->LocalPosition() + Vector3(0, size.y / 2, -size.z));
    auto& shutter = finish.Object().Add<FinishBar>();
    shutter.bar = bar;
    shutter.unlit = look.gold;
    shutter.lit = look.green;
    // Lamps close up when there are too many for the bar. For a width of 4 the bar is 4.6 long, so
    // 3 lamps keep 1.15 and sit at -1.15, 0 and 1.15, while 5 lamps get 0.92.
    const float spacing = std::min(kLampSpacing, size.x / static_cast<float>(buttons));
    for (int i = 0; i < buttons; ++i) {
        const float x = (static_cast<float>(i) - static_cast<float>(buttons - 1) / 2) * spacing;
        shutter.lamps.push_back(AddLamp(finish, bar, look, {x, 0, -size.z / 2}));
    }
    return finish;
}

ControllerLevelFinishActivator& PieceTemplates::Button() const {
    static const MeshPtr cap =
        MeshBuilder().At(kZero, Euler(90, 0, 0)).AddLathe({{0, 0.07f}, {0.42f, 0.06f}, {0.5f, 0}}).Build();

    auto& button = NewPiece<ControllerLevelFinishActivator>("Button");
    AddPart(button, "Collar", PaintedRing(0.6f, 0.95f), {look.moverTrim});
    // The cap's mesh has its axis along z, and this turn stands it upright. Its height is
    // therefore scaled by z: 0.07 becomes 0.245. Its radius grows to 0.7, which covers the
    // collar's inner edge at 0.6.
    button.buttonBody = AddPart(button, "cap", cap, {look.gold}).SetLocalRotation(Euler(-90, 0, 0));
    button.buttonBody->SetLocalScale({1.4f, 1.4f, 3.5f});
    SceneObject& trigger = button.Object().AddChild("trigger");
    trigger.Add<SphereCollider>(0.9f).SetTrigger(true);
    button.activator = trigger.Add<LevelFinishActivator>();
    // The activator gets the cap and both its materials, the same gold and green that the finish's
    // lamps use.
    button.activator->buttonBody = button.buttonBody;
    button.activator->materialDeactivated = look.gold;
    button.activator->materialActivated = look.green;
    return button;
}

ControllerCheckpointInstant& PieceTemplates::Checkpoint(float width) const {
    auto& piece = NewPiece<ControllerCheckpointInstant>("CP");
    // The gate is built on a child, and the controller is then pointed at the gate's own parts.
    CheckpointInstant& gate = BuildCheckpointGate(piece.Object().AddChild("gate"), width, kWideBeamClearance);
    piece.checkpointTrigger = gate;
    piece.checkpointBoby = gate.mesh->Object();
    piece.checkpointParticles = gate.par2;
    piece.checkpointDummyBall = gate.spawnPointObject;
    return piece;
}

ControllerCheckPoint& PieceTemplates::ContactCheckpoint() const {
    auto& piece = NewPiece<ControllerCheckPoint>("CP");
    piece.triggerBox = piece.Object().AddChild("box");
    piece.triggerBox->Add<BoxCollider>().SetTrigger(true);
    piece.triggerBox->Add<CheckPointOnContact>();
    // Only the recipe for a marker is stored here; no marker is made yet.
    piece.controllerSpawnTemplate = {"Spawn Marker", [](SceneObject& root) { root.Add<ControllerCheckPointSpawn>(); }};
    return piece;
}

ControllerCameraView& PieceTemplates::CameraZone() const {
    auto& zone = NewPiece<ControllerCameraView>("Camera Zone");
    // The box has a trigger collider and is given no mesh, so it does not block the ball.
    zone.cube = zone.Object().AddChild("box");
    zone.cube->Add<BoxCollider>().SetTrigger(true);
    return zone;
}

ControllerFixedSize& PieceTemplates::Islet() const {
    auto& islet = NewPiece<ControllerFixedSize>("Islet");
    AddPart(islet, "Rock", IsletMesh(), {look.trim, look.underside});
    return islet;
}

}  // namespace orb::arena
