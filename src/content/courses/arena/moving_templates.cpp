/*
 * Builds the course pieces that move, tip, bounce or give way, each as a new object with a
 * controller whose fields are filled with the parts made for it. WithBody gives a part a body that
 * is held still, and AddKnock gives it a sound. Meshes that depend on the caller's width or length
 * are built on each call, while those of fixed shape are statics, built on first use and then
 * shared. FitOutFerry makes no piece: it adds to a platform such as Mobile returns.
 */
#include "content/courses/arena/piece_templates.h"
#include "content/courses/ferry_fittings.h"
#include "content/stage/play_rig.h"
#include "engine/assets/mesh_builder.h"
#include "engine/assets/primitives.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "level/platforms/ferry_bar.h"
#include "level/platforms/platform_temporary.h"
#include "level/platforms/trampoline.h"
#include "play/course/collision_sound_emitter.h"
#include "play/layers.h"

namespace orb::arena {
namespace {

// Cylinders and capsules stand along y as built; these lay them along z or along x.
const Quaternion kAlongZ = Euler(90, 0, 0);
const Quaternion kAlongX = Euler(0, 0, 90);

/// Loose bodies are let go when their level is ready.
SceneObject& WithBody(SceneObject& part) {
    // While it is kinematic, neither gravity nor contacts move the part.
    part.Add<RigidBody>().SetKinematic(true);
    return part;
}

// Returns the emitter so that a caller can set more on it, as the drawbridge and the seesaw do to
// make it sound on changes of spin.
CollisionSoundEmitter& AddKnock(SceneObject& part, std::string_view clip) {
    auto& emitter = part.Add<CollisionSoundEmitter>();
    emitter.sound = SoundClip::Load(std::string(clip));
    return emitter;
}

// Each pair of sides has its own share, so that the edge is equally wide all round once the unit
// mesh is stretched: a platform 4 wide and 2 long gets 0.04 and 0.08, both 0.16 units.
Trim AllRound(float width, float length) {
    return {Trim::Share(width), Trim::Share(width), Trim::Share(length), Trim::Share(length)};
}

SceneObject& AddEndBump(Component& piece, const ArenaLook& look) {
    // One percent wider than the block, so that at equal scale its sides stand just outside the
    // belt's and do not flicker against them.
    static const MeshPtr mesh = MeshBuilder().AddBox(kBlockSize * Vector3(1.01f, 1, 1)).Build();
    return AddPart(piece, "end bump", mesh, {look.steel});
}

// The two kinds of mobile platform need different components on their path markers, hence the
// template argument. The builder captures nothing, so the path can keep it after this call.
template <class Target>
void SetMarkerTemplates(MobilePath& path) {
    const auto build = [](SceneObject& marker) { marker.Add<Target>(); };
    path.controllerStartTemplate = {"Path Start", build};
    path.controllerFinishTemplate = {"Path Finish", build};
}

}  // namespace

ControllerConveyor& PieceTemplates::Belt(float width) const {
    auto& belt = NewPiece<ControllerConveyor>("Belt", layer::kFloor);
    // Only the long sides get an edge; the ends have a share of 0, for which no strip is built.
    // The top is submesh 1 and the rest submesh 0, so the trim material comes before the belt's.
    const MeshPtr mesh = MoverMesh(kBlockSize, Trim::Along(width));
    belt.conveyor = WithBody(AddSolidPart(belt, "belt", mesh, {look.moverTrim, look.belt}));
    belt.marginEnd = AddEndBump(belt, look);
    return belt;
}

ControllerConveyorSlope& PieceTemplates::BeltSlope(float width) const {
    auto& belt = NewPiece<ControllerConveyorSlope>("Belt Slope", layer::kFloor);
    const MeshPtr mesh = MoverMesh(kSlopeSlabSize, Trim::Along(width));
    belt.cub = WithBody(AddSolidPart(belt, "belt", mesh, {look.moverTrim, look.belt}));
    belt.marginEnd = AddEndBump(belt, look);
    AddPrisms(belt, width, look.floor, look.trim);
    return belt;
}

ControllerPlatformMobile& PieceTemplates::Mobile(float width, float length) const {
    auto& platform = NewPiece<ControllerPlatformMobile>("Mobile", layer::kMovingFloor);
    const MeshPtr mesh = MoverMesh(kBlockSize, AllRound(width, length));
    platform.cube = WithBody(AddSolidPart(platform, "block", mesh, {look.moverTrim, look.mover}));
    SetMarkerTemplates<ControllerPlatformMobileTarget>(platform);
    return platform;
}

// Call it once for a platform, since each call appends to its gates and riders. Positions are in
// the platform's own space: a deck 8 long runs from z = -4 to z = 4.
void PieceTemplates::FitOutFerry(ControllerPlatformMobile& platform, float width, float length) const {
    // As on the maps' kerbs.
    constexpr float kKerbRadius = 0.14f;
    // The piece stands on the middle of the deck's top; the dock is behind it while the ferry waits at its start.
    const auto bar = [&](float z, bool atStart, bool rides) {
        SceneObject& object = platform.Object().AddChild("Bar", {0, 0, z});
        platform.gates.push_back({&BuildFerryBar(object, width, {look.mover, look.moverTrim, look.steel}), atStart});
        // The dock's bar is kept out of the riders and gets no body, since it does not travel with
        // the deck.
        if (rides) platform.riders.emplace_back(WithBody(object));
    };
    // With a length of 8 and bars of depth d, the centres are at -(4 + d/2), -(4 - d/2) and 4 -
    // d/2. The first bar thus ends where the deck and the second bar begin, and the third lies
    // just inside the far edge.
    bar(-(length + kFerryBarDepth) / 2, true, false);
    bar(-(length - kFerryBarDepth) / 2, true, true);
    bar((length - kFerryBarDepth) / 2, false, true);
    for (const float side : {-1.0f, 1.0f}) {
        // Centred on the deck's side edge, at the height of a resting ball's middle, where the
        // ball is widest.
        SceneObject& kerb = platform.Object().AddChild("Kerb", {side * width / 2, kBallRadius, 0});
        BuildDeckKerb(kerb, length, kKerbRadius, look.moverTrim);
        platform.riders.emplace_back(WithBody(kerb));
    }
}

ControllerPlatformMobileSlope& PieceTemplates::MobileSlope(float width) const {
    auto& slope = NewPiece<ControllerPlatformMobileSlope>("Mobile Slope", layer::kMovingFloor);
    const MeshPtr mesh = MoverMesh(kSlopeSlabSize, Trim::Along(width));
    slope.cub = WithBody(AddSolidPart(slope, "slab", mesh, {look.moverTrim, look.mover}));
    AddPrisms(slope, width, look.mover, look.moverTrim);
    // Must follow AddPrisms, since the wedges have to exist before they can be given bodies.
    for (const auto& prism : slope.prismas) WithBody(*prism);
    SetMarkerTemplates<ControllerPlatformMobileSlopeTarget>(slope);
    return slope;
}

ControllerPlatformHinge& PieceTemplates::Hinge() const {
    static const MeshPtr pin = MeshBuilder().AddCylinder(0.48f, 2, 16).Build();
    // The leaf's origin is at its foot: a box 1.2 high, raised by 0.6, spans y from 0 to 1.2.
    static const MeshPtr leaf = MeshBuilder().At({0, 0.6f, 0}).AddBox({0.3f, 1.2f, 0.28f}).Build();
    static const MeshPtr base = MeshBuilder().At({0, -0.3f, -0.15f}).AddBox({0.7f, 0.3f, 0.5f}).Build();

    auto& hinge = NewPiece<ControllerPlatformHinge>("Drawbridge", layer::kMovingFloor);
    hinge.platformPivot = hinge.Object().AddChild("pivot");
    hinge.platform = AddSolidPart(hinge, "plank", Primitives::Cube(), {look.wood});
    AddKnock(*hinge.platform, "hit_box").playOnAngularVelocityChange = true;
    hinge.platformBalama1 = AddPart(hinge, "leaf", leaf, {look.gold});
    hinge.platformBalama2 = AddPart(hinge, "leaf", leaf, {look.gold});
    // What hangs from the pivot swings with it. The pin and the base, made below, are not moved
    // under it and so do not.
    for (const auto& part : {hinge.platform, hinge.platformBalama1, hinge.platformBalama2}) {
        part->SetParent(hinge.platformPivot.Get());
    }
    hinge.hinge = AddPart(hinge, "pin", pin, {look.gold}).SetLocalRotation(kAlongX);
    // Repeats the radius and length of the pin's mesh; change them together.
    hinge.hinge->Add<CapsuleCollider>(0.48f, 2.0f);
    hinge.platformBase = AddPart(hinge, "base", base, {look.steel});
    return hinge;
}

ControllerPlatformBalance& PieceTemplates::Balance() const {
    static const MeshPtr plank = [] {
        // The slab's top faces up as built, so both submeshes are turned to make it face along z.
        // They are not merged, because the plank takes one material for its edge and another for
        // its top.
        const MeshPtr slab = MoverMesh(kOne, {0.04f, 0.04f, 0.025f, 0.025f});
        return CombineMeshes({{{slab, 0, Compose(kZero, kAlongZ)}, {slab, 1, Compose(kZero, kAlongZ)}}}, false);
    }();
    // A six-sided nut 0.26 long with a thinner bolt 0.5 long through it, which sticks out by (0.5
    // - 0.26) / 2 = 0.12 at each end.
    static const MeshPtr nut =
        MeshBuilder().At(kZero, kAlongX).AddCylinder(0.24f, 0.26f, 6).InSubmesh(1).AddCylinder(0.11f, 0.5f, 10).Build();

    auto& balance = NewPiece<ControllerPlatformBalance>("Seesaw", layer::kMovingFloor);
    balance.cub = WithBody(AddSolidPart(balance, "plank", plank, {look.moverTrim, look.mover}));
    // Mass and drag count only once the body is no longer kinematic.
    balance.cub->Require<RigidBody>().mass = 25;
    balance.cub->Require<RigidBody>().angularDrag = 1.5f;
    AddKnock(*balance.cub, "hit_box").playOnAngularVelocityChange = true;
    balance.nutLeft = AddPart(balance, "nut", nut, {look.gold, look.steel});
    balance.nutRight = AddPart(balance, "nut", nut, {look.gold, look.steel});
    return balance;
}

ControllerPlatformTemporary& PieceTemplates::Temporary(float width, float length) const {
    auto& platform = NewPiece<ControllerPlatformTemporary>("Fragile", layer::kFloor);
    // Doubling the sizes halves the edge: a platform 4 wide gets a share of 0.16 / 8 = 0.02,
    // unless the cap in Trim::Share applies.
    const MeshPtr mesh = MoverMesh({1, ControllerGeneric::floorHeight, 1}, AllRound(2 * width, 2 * length));
    platform.cub = AddSolidPart(platform, "block", mesh, {look.hazard, look.fragile});
    // The mesh is centred on its origin, so lowering it by half its thickness brings its top level
    // with the piece's origin.
    platform.cub->SetLocalPosition({0, -ControllerGeneric::floorHeight / 2, 0}).Add<PlatformTemporary>();
    return platform;
}

ControllerPropeller& PieceTemplates::Propeller() const {
    auto& propeller = NewPiece<ControllerPropeller>("Rotor", layer::kObstacle);
    // The hub is only a body and a collider. What is seen is the cap, a separate part along the
    // same axis.
    propeller.propellerHub = WithBody(propeller.Object().AddChild("hub").SetLocalRotation(kAlongZ));
    propeller.propellerHub->Add<CapsuleCollider>(0.5f, 1.0f);
    propeller.propellerHubRenderer = AddPart(propeller, "cap", PipeMesh(), {look.steel}).SetLocalRotation(kAlongZ);
    propeller.propellerBlades = {AddSolidPart(propeller, "blade 0", Primitives::Cube(), {look.hazardStripes})};
    return propeller;
}

ControllerRoller& PieceTemplates::Roller() const {
    static const MeshPtr drum = MeshBuilder().AddCylinder(0.5f, 1, 72).Build();
    static const MeshPtr plate = MeshBuilder().AddCylinder(0.45f, 0.06f, 6).Build();
    static const MeshPtr nut = MeshBuilder().AddSphere(0.25f, 10).Build();

    auto& roller = NewPiece<ControllerRoller>("Drum", layer::kMovingFloor);
    roller.roller = WithBody(AddPart(roller, "drum", drum, {look.drum}).SetLocalRotation(kAlongZ));
    // The drawn mesh is also the collider, so the ends are flat. With 72 sides of 5 degrees, the
    // middle of a side lies only about 0.5 * (1 - cos 2.5°) = 0.0005 below its corners, so it
    // rolls almost smoothly.
    roller.roller->Add<MeshCollider>(drum);
    for (auto* center : {&roller.centerFront, &roller.centerBack}) {
        *center = AddPart(roller, "plate", plate, {look.moverTrim}).SetLocalRotation(kAlongZ);
    }
    for (auto* end : {&roller.nutFront, &roller.nutBack}) {
        *end = AddPart(roller, "nut", nut, {look.steel});
        (*end)->Add<SphereCollider>(0.25f);
    }
    return roller;
}

ControllerPushBox& PieceTemplates::PushBox(PushObjectType type) const {
    auto& piece = NewPiece<ControllerPushBox>("Loose Object", layer::kObstacle);
    piece.objectType = type;
    piece.density = 1;
    if (type == PushObjectType::box) {
        piece.box = AddSolidPart(piece, "Crate push", Primitives::Cube(), {look.wood});
    } else {
        piece.box = AddPart(piece, "Crate push", Primitives::Sphere(), {look.pipe});
        // AddSolidPart would have put a box round the ball.
        piece.box->Add<SphereCollider>();
    }
    // Fetched as the base type, so that it serves both shapes; one of the branches above must have
    // added the collider first.
    piece.box->Require<Collider>().material.friction = 0.3f;
    AddKnock(WithBody(*piece.box), type == PushObjectType::box ? "hit_box" : "hit_object");
    return piece;
}

ControllerTrampoline& PieceTemplates::Trampoline() const {
    static const MeshPtr ring = MeshBuilder().AddTorus(1.04f, 0.085f, 24, 6).Build();
    // The profile runs from the centre out to the rim and then down, which gives a slight dome
    // with a skirt. Its radius of 0.97 reaches just under the ring, whose inner edge is at 1.04 -
    // 0.085 = 0.955.
    static const MeshPtr pad = MeshBuilder().AddLathe({{0, 0.05f}, {0.97f, 0.03f}, {0.97f, -0.4f}}, 24).Build();

    auto& piece = NewPiece<ControllerTrampoline>("Spring");
    SceneObject& trigger = piece.Object().AddChild("Trigger");
    // 0.8 deep and centred at 0.4, the box reaches from z = 0 to 0.8, to one side of the piece
    // only.
    trigger.Add<BoxCollider>(Vector3{1.9f, 0.3f, 0.8f}, Vector3{0, 0, 0.4f}).SetTrigger(true);
    // Qualified, because inside this class the plain name means this method and not the component.
    piece.trampoline = trigger.Add<orb::Trampoline>();
    piece.trampoline->trampoline = AddPart(piece, "Pad", pad, {look.spring});
    piece.trampolineParts = {piece.trampoline->trampoline, AddPart(piece, "Outside", ring, {look.steel})};
    return piece;
}

}  // namespace orb::arena
