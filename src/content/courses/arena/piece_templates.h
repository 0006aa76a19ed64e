#pragma once

#include "content/courses/arena/arena_look.h"
#include "content/courses/arena/piece_meshes.h"
#include "engine/scene/scene.h"
#include "level/authoring/pieces/checkpoint_pieces.h"
#include "level/authoring/pieces/conveyor_pieces.h"
#include "level/authoring/pieces/fixed_pieces.h"
#include "level/authoring/pieces/floor_pieces.h"
#include "level/authoring/pieces/mobile_pieces.h"
#include "level/authoring/pieces/pipe_pieces.h"
#include "level/authoring/pieces/platform_pieces.h"
#include "level/authoring/pieces/rotor_pieces.h"
#include "level/authoring/pieces/spawner_pieces.h"

namespace orb {
class BumpySurface;
}

namespace orb::arena {

enum class Surface { Plain, Ice };

/// Makes the arena's pieces in the open edit scene, at the origin and at their default sizes. Where one takes a width
/// or a trim, that only shapes its look: its handle sizes it.
class PieceTemplates {
public:
    explicit PieceTemplates(int arena) : look(arena) {}

    const ArenaLook look;

    // What stands still

    ControllerFloor& Floor(const Trim& trim, Surface surface = Surface::Plain) const;
    BumpySurface& AddBumps(ControllerFloor& floor) const;
    ControllerFloorSlope& FloorSlope(float width, Surface surface = Surface::Plain) const;
    ControllerWall& Wall() const;
    ControllerDecoration& Decoration() const;
    ControllerRamp& Ramp(JumpRampType type) const;
    ControllerPipe& Pipe() const;
    ControllerPipeSlope& PipeSlope() const;
    ControllerPipeCorner& PipeCorner() const;

    // What moves

    ControllerConveyor& Belt(float width) const;
    ControllerConveyorSlope& BeltSlope(float width) const;
    ControllerPlatformMobile& Mobile(float width, float length) const;
    /// Makes a mobile platform a ferry: bars at the dock's end and at both ends of the deck, and kerbs along the deck.
    void FitOutFerry(ControllerPlatformMobile& platform, float width, float length) const;
    ControllerPlatformMobileSlope& MobileSlope(float width) const;
    ControllerPlatformHinge& Hinge() const;
    ControllerPlatformBalance& Balance() const;
    ControllerPlatformTemporary& Temporary(float width, float length) const;
    ControllerPropeller& Propeller() const;
    ControllerRoller& Roller() const;
    ControllerPushBox& PushBox(PushObjectType type) const;
    ControllerTrampoline& Trampoline() const;

    // Spawners and fittings

    ControllerBulletBallSpawner& Turret() const;
    ControllerBulletBallSpawner2& Cannon() const;
    ControllerRollingBallSpawner& BoulderSpawner() const;
    ControllerLevelStart& Start() const;
    ControllerBallSpawnPoint& BallSpawnPoint() const;
    /// With `buttons`, the finish is shut until every one of them has been pressed.
    ControllerLevelEnd& Finish(float width, int buttons) const;
    ControllerLevelFinishActivator& Button() const;
    ControllerCheckpointInstant& Checkpoint(float width) const;
    ControllerCheckPoint& ContactCheckpoint() const;
    ControllerCameraView& CameraZone() const;
    /// A floating rock with a tree on it.
    ControllerFixedSize& Islet() const;

private:
    /// Gives a slope its four wedges.
    void AddPrisms(SlopeController& slope, float width, const MaterialPtr& top, const MaterialPtr& side) const;
    void AddPipeParts(SlopeController& pipe) const;
};

// For the templates themselves

/// A new piece, whose parts will be on `layer`.
template <class Controller>
Controller& NewPiece(std::string name, int layer = 0) {
    return Scene::Create(std::move(name)).SetLayer(layer).Add<Controller>();
}

SceneObject& AddPart(Component& piece, std::string name, MeshPtr mesh, std::vector<MaterialPtr> materials);
/// A part that is a solid box round its mesh.
SceneObject& AddSolidPart(Component& piece, std::string name, MeshPtr mesh, std::vector<MaterialPtr> materials);

}  // namespace orb::arena
