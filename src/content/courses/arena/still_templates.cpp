/*
 * Builds the arena's motionless pieces: floors, slopes, walls, ramps, pipes and decoration. Each
 * template makes a controller with NewPiece, hangs child objects on it for what is seen and
 * touched, and stores those children in the controller's own fields. AddPart gives a child its
 * mesh only, and AddSolidPart adds a box collider around it. The surface is applied after the
 * parts exist, because it works on the colliders it finds in the piece.
 */
#include "content/courses/arena/piece_templates.h"
#include "content/stage/surfaces.h"
#include "engine/assets/mesh_builder.h"
#include "engine/assets/primitives.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "level/authoring/bumpy_surface.h"
#include "play/layers.h"

namespace orb::arena {
namespace {

// The order matters beyond the mesh: FloorSlope takes entry 1 as the top and entry 3 as the side
// for its wedges. Ice alone has its own look; all other surfaces share the plain one.
std::vector<MaterialPtr> FloorMaterials(const ArenaLook& look, Surface surface) {
    if (surface == Surface::Ice) return {look.iceTrim, look.ice, look.iceTrim, look.iceTrim};
    return {look.underside, look.floor, look.trim, look.trim};
}

// Call it after the parts are added, since colliders that come later keep their own material. The
// tag goes on the piece's root only.
void ApplySurface(SceneObject& piece, Surface surface) {
    if (surface != Surface::Ice) return;
    piece.tag = tag::kSlippery;
    for (Collider* collider : piece.GetAllInTree<Collider>()) collider->material = kIce;
}

/// Only the cap that stands out of the floor.
MeshPtr BumpMesh() {
    // Built on the first call and shared by all bumps after that.
    static const MeshPtr mesh = MeshBuilder().At(kZero, Euler(90, 0, 0)).AddLathe(Arc({}, 0.5f, 0, 54, 2), 8).Build();
    return mesh;
}

// The capsule sits on the turned child, so it turns along with the mesh.
SceneObject& AddStraightPipe(Component& piece, const MaterialPtr& material) {
    SceneObject& pipe = AddPart(piece, "pipe", PipeMesh(), {material}).SetLocalRotation(Euler(90, 0, 0));
    pipe.Add<CapsuleCollider>();
    return pipe;
}

}  // namespace

// The shadow is decided here once, from the layer the child has at this moment; a later change of
// layer does not update it.
SceneObject& AddPart(Component& piece, std::string name, MeshPtr mesh, std::vector<MaterialPtr> materials) {
    SceneObject& part = piece.Object().AddChild(std::move(name));
    // Only what stands on the road casts a shadow.
    part.Add<MeshRenderer>(std::move(mesh), std::move(materials)).castShadows = part.Layer() == layer::kObstacle;
    return part;
}

SceneObject& AddSolidPart(Component& piece, std::string name, MeshPtr mesh, std::vector<MaterialPtr> materials) {
    // Measured first, because the mesh pointer is moved away on the next line.
    const Bounds bounds = mesh->ComputeBounds();
    SceneObject& part = AddPart(piece, std::move(name), std::move(mesh), std::move(materials));
    // Centred on the mesh's bounds, so a mesh that lies off its origin is still enclosed.
    part.Add<BoxCollider>(bounds.size, bounds.center);
    return part;
}

ControllerFloor& PieceTemplates::Floor(const Trim& trim, Surface surface) const {
    auto& floor = NewPiece<ControllerFloor>("Floor", layer::kFloor);
    floor.cub = AddSolidPart(floor, "FloorBlock", FloorMesh(kBlockSize, trim), FloorMaterials(look, surface));
    ApplySurface(floor.Object(), surface);
    return floor;
}

// The floor must already have its block with a collider, as `Floor` leaves it. The grip is read
// now, so bumps on an ice floor get the ice material too.
BumpySurface& PieceTemplates::AddBumps(ControllerFloor& floor) const {
    auto& surface = floor.cub->Add<BumpySurface>();
    surface.scaleFactor = kBlockSize;
    // Captures copies of both materials and no reference to the floor, so the template can be run
    // after this method has returned.
    const auto build = [material = look.trim, grip = floor.cub->Require<Collider>().material](SceneObject& bump) {
        bump.Add<MeshRenderer>(BumpMesh(), material);
        bump.Add<SphereCollider>().material = grip;
    };
    surface.bumpTemplate = {"bump", build};
    return surface;
}

void PieceTemplates::AddPrisms(SlopeController& slope, float width, const MaterialPtr& top,
                               const MaterialPtr& side) const {
    const MeshPtr mesh = PrismMesh(Trim::Share(width));
    // The two upper wedges are part of the road; the second and third begin inside the slope.
    const std::vector<MaterialPtr> materials[] = {
        {side, side, side}, {side, side, side}, {top, top, side}, {side, top, side}};
    // The table above has four rows, one for each wedge, and must grow if `prismas` does.
    for (size_t i = 0; i < slope.prismas.size(); ++i) {
        slope.prismas[i] = AddSolidPart(slope, "prism", mesh, materials[i]);
    }
}

ControllerFloorSlope& PieceTemplates::FloorSlope(float width, Surface surface) const {
    auto& slope = NewPiece<ControllerFloorSlope>("Slope", layer::kFloor);
    const auto materials = FloorMaterials(look, surface);
    slope.cub = AddSolidPart(slope, "slab", FloorMesh(kSlopeSlabSize, Trim::Along(width)), materials);
    // Entries 1 and 3 are floor and trim on a plain slope, ice and ice trim on an icy one.
    AddPrisms(slope, width, materials[1], materials[3]);
    // Comes after the wedges, so that they become slippery along with the slab.
    ApplySurface(slope.Object(), surface);
    return slope;
}

ControllerWall& PieceTemplates::Wall() const {
    auto& wall = NewPiece<ControllerWall>("Wall Piece", layer::kFloor);
    wall.cube = AddSolidPart(wall, "cube", Primitives::Cube(), {look.wall});
    // Replaces the material of the box that AddSolidPart has just made.
    wall.cube->Require<Collider>().material = kSlick;
    return wall;
}

// Made with AddPart, so it is drawn but has no collider.
ControllerDecoration& PieceTemplates::Decoration() const {
    static const MeshPtr block = MeshBuilder().AddBox(kBlockSize).Build();
    auto& decoration = NewPiece<ControllerDecoration>("Decoration Piece");
    decoration.cub = AddPart(decoration, "block", block, {look.underside});
    return decoration;
}

ControllerRamp& PieceTemplates::Ramp(JumpRampType type) const {
    auto& ramp = NewPiece<ControllerRamp>("Jump Ramp", layer::kFloor);
    const MeshPtr mesh = RampMesh(type);
    ramp.rampType = type;
    ramp.ramp = AddPart(ramp, "ramp", mesh, {look.trim, look.ramp});
    // Collides with the very mesh that is drawn, where a box would fill the space over the
    // incline.
    ramp.ramp->Add<MeshCollider>(mesh);
    return ramp;
}

ControllerPipe& PieceTemplates::Pipe() const {
    auto& pipe = NewPiece<ControllerPipe>("Straight Pipe", layer::kPipe);
    pipe.pipe = AddStraightPipe(pipe, look.pipe);
    return pipe;
}

// Fills the slab and wedge fields of any SlopeController with pipes, for slopes and elbows alike.
// The wedges get a capsule, set off from their origin, in place of AddSolidPart's box.
void PieceTemplates::AddPipeParts(SlopeController& pipe) const {
    pipe.cub = AddStraightPipe(pipe, look.pipe);
    for (auto& wedge : pipe.prismas) {
        wedge = AddPart(pipe, "wedge", PipeWedgeMesh(), {look.pipe});
        wedge->Add<CapsuleCollider>(0.5f, 1.0f, CapsuleCollider::Axis::Z).SetCenter({-0.5f, 0, 0.25f});
    }
}

ControllerPipeSlope& PieceTemplates::PipeSlope() const {
    auto& pipe = NewPiece<ControllerPipeSlope>("Sloping Pipe", layer::kPipe);
    AddPipeParts(pipe);
    return pipe;
}

// Has the same parts as `PipeSlope`; only the controller's type and the name differ.
ControllerPipeCorner& PieceTemplates::PipeCorner() const {
    auto& pipe = NewPiece<ControllerPipeCorner>("Elbow Pipe", layer::kPipe);
    AddPipeParts(pipe);
    return pipe;
}

}  // namespace orb::arena
