/*
 * Ties a level piece to the handle that shapes it, and turns the piece into level objects once its
 * level is in place. In an edit frame an active handle gives the piece its pose and size, the
 * limited size goes back to the handle, and the parts are then laid out. The handle is made on
 * demand, so the copying methods do not depend on an earlier frame. Conversion runs once per piece
 * and hands over the parts before the piece is destroyed.
 */
#include "level/authoring/controller_generic.h"

#include <fmt/core.h>

#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "level/authoring/presets.h"
#include "level/elements/self_removing.h"
#include "play/course/level_controller.h"

namespace orb {
namespace {

/// An object at the top of the scene that lasts for as long as it holds something.
SceneObject& Container(const std::string& name) {
    // A root with this exact name is reused, and GetOrAdd keeps it from getting a second
    // DestroyIfNoChildren.
    const auto roots = Scene::Roots();
    const auto found = std::ranges::find(roots, name, &SceneObject::name);
    SceneObject& container = found != roots.end() ? **found : Scene::Create(name);
    container.GetOrAdd<DestroyIfNoChildren>();
    return container;
}

}  // namespace

SceneObject& ControllerGeneric::GetLevelParent() {
    if (!levelParent) {
        levelParent = Container("LEVEL");
        levelParent->GetOrAdd<LevelController>();
    }
    return *levelParent;
}

void ControllerGeneric::InitRemoteControl() {
    SceneObject& remotes = Container("Remotes");
    // The counter is shared by all pieces: at 7, a piece called Wall gets the handle "rc0007
    // Wall".
    SceneObject& cube = remotes.AddChild(fmt::format("rc{:04} {}", remotesCount++, Object().name));
    cube.Add<BoxCollider>().SetTrigger(true);
    remoteControl = cube.Add<RemoteControl>();
    remoteControl->controller = Object();
    remoteControl->remotesParent = remotes;
}

RemoteControl& ControllerGeneric::SetupRemoteControl() {
    if (!remoteControl) {
        InitRemoteControl();
        remoteControl->Object().SetRotation(Object().Rotation()).SetLocalScale(remoteControl->scale = Size());
        remoteControl->SetPosition(Object().Position());
        // `remoteControl` is already set here, so a kind that asks for its handle while equipping
        // it gets this one and does not make a second.
        EquipHandle(*remoteControl);
    }
    return *remoteControl;
}

void ControllerGeneric::CopyFromRemoteControl(RemoteControl& rc) {
    RemoteControl& handle = SetupRemoteControl();
    handle.Object().SetParent(rc.Object().Parent());
    handle.Object().SetRotation(rc.Object().Rotation()).SetLocalScale(rc.Object().LocalScale());
    handle.SetPosition(rc.Object().Position());
    CopyParentingFromRemoteControl(rc);
    // If this handle has presets, `rc` must have them too.
    if (auto* presets = handle.Object().Get<Presets>()) presets->CopyFrom(rc.Object().Require<Presets>());
}

void ControllerGeneric::CopyParentingFromRemoteControl(const RemoteControl& rc) {
    RemoteControl& handle = SetupRemoteControl();
    handle.SetPlacementParent(rc.PlacementParent());
    // Only the Placement part is assigned, so the handle keeps the rest of its own members.
    static_cast<Placement&>(handle) = rc;
}

void ControllerGeneric::SetStatic(bool newStaticState) {
    for (SceneObject* part : Object().Tree(Search::All)) {
        if (part != &Object()) part->isStatic = newStaticState;
    }
}

void ControllerGeneric::OnCreate() {
    LevelController::LevelInPlaceEvent.Subscribe(this, &ControllerGeneric::OnLevelInPlace);
    LevelController::LevelReadyEvent.Subscribe(this, &ControllerGeneric::OnLevelReady);
}

void ControllerGeneric::OnEditFrame() {
    RemoteControl& handle = SetupRemoteControl();
    SceneObject& cube = handle.Object();
    AssureParenting();
    if (handle.isActive) Object().SetPosition(cube.Position()).SetRotation(cube.Rotation());
    // Even an inactive handle's piece passes through Resize, which applies the limits to sizes set
    // directly on the piece.
    Resize(handle.isActive ? cube.LocalScale() : Size());
    if (handle.manualScale) {
        PinManualScale(handle);
    } else {
        // Writing the size back makes a handle scaled below the limit snap to it.
        cube.SetLocalScale(Size());
    }
    Setup();
    SetupUVs();
}

void ControllerGeneric::OnLevelInPlace(SceneObject& levelTransform) {
    // `converted` changes only when the root matches, because the exchange is not reached
    // otherwise. The event for another level leaves the piece ready for its own.
    if (&Object().Root() == &levelTransform && !std::exchange(converted, true)) PrepareForGame();
}

void ControllerGeneric::PrepareForGame() {
    SetNames();
    SetParenting();
    SetUpRuntime();
    Object().name.insert(0, "will_destroy_");
    Object().Destroy();
}

// Has to run before the piece is destroyed, or the parts would go with it.
void ControllerGeneric::SetParenting() {
    for (SceneObject* part : Object().Children()) MoveToLevel(*part);
}

// Zero and negative scales become 0.0001, so no size reaches zero or turns the piece inside out.
void BoxController::Resize(const Vector3& size) {
    width = std::max(size.x, kSmallestSize);
    height = std::max(size.y, kSmallestSize);
    length = std::max(size.z, kSmallestSize);
}

// The y scale is ignored, as the thickness is `floorHeight`.
void SlabController::Resize(const Vector3& size) {
    width = std::max(size.x, kSmallestSize);
    length = std::max(size.z, kSmallestSize);
}

void SlabController::LayBlock(SceneObject& block) const {
    block.SetLocalPosition({0, -floorHeight / 2, 0}).SetLocalRotation({});
    // A scale of 4 * 0.5 on a mesh 0.25 high gives a thickness of 0.5. With the middle at -0.25,
    // the top lies on the origin.
    block.SetLocalScale({width, 4 * floorHeight, length});
}

}  // namespace orb
